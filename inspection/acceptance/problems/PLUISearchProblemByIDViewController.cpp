/*
 * Shows rows from one of two lists: the one the opener handed over, or the rows of the latest
 * number search. Typed text goes from the search bar to searchStringChanged, which takes a number
 * from it, queries the session's batch control and reloads the table. The table callbacks read
 * through shown(), which switches on isSearch_, and a change notification repeats the query with
 * the remembered system and number. result_ and isSearch_ must both be settled before reload()
 * runs, because the footer and the row count depend on them.
 */
#include "inspection/acceptance/problems/PLUISearchProblemByIDViewController.h"

#include <cctype>
#include <limits>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/problems/PLProDetailViewController.h"
#include "inspection/acceptance/problems/PLProblemTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLUISearchProblemByIDViewController>
    PLUISearchProblemByIDViewControllerRegistration("PLUISearchProblemByIDViewController");

constexpr double kSearchHeight = 80;

// The text's leading integer: white space skipped, an optional sign, then digits up to the
// first other character; 0 without digits. Too many digits stop at the largest value.
std::int64_t leadingInteger(const std::string& text) {
  // For example " 42a" gives 42, "-7" gives -7, and "abc" gives 0.
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    // Tests before multiplying, so the signed value never overflows. With value
    // 922337203685477580, a next digit of 7 still passes and gives exactly kMax, while 8 lowers
    // the limit to 922337203685477579 and the result is clamped.
    if (value > (kMax - digit) / 10) {
      value = kMax;
      break;
    }
    value = value * 10 + digit;
  }
  // Negating is fine even after clamping, since -kMax fits the type.
  return negative ? -value : value;
}

// Also true for an empty text, so the caller tests for that first. The bytes are read as unsigned
// because isspace is undefined for negative values, which the bytes of Chinese text can be.
bool blank(const std::string& text) {
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

}  // namespace

PLUISearchProblemByIDViewController::PLUISearchProblemByIDViewController() = default;
PLUISearchProblemByIDViewController::~PLUISearchProblemByIDViewController() = default;

// ---- state ----

std::shared_ptr<ui::TableView> PLUISearchProblemByIDViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLProblemTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLProblemTableViewCell>(); });
  // The screen owns the table, so the table gets only weak references back; strong ones would form
  // a cycle.
  tableView_->setDataSource(weakSelf<PLUISearchProblemByIDViewController>());
  tableView_->setDelegate(weakSelf<PLUISearchProblemByIDViewController>());
  return tableView_;
}

std::shared_ptr<PLNavSearchFiledView> PLUISearchProblemByIDViewController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (navSearchView_) return navSearchView_;
  navSearchView_ = std::make_shared<PLNavSearchFiledView>();
  navSearchView_->setPlaceHolder("请输入问题编号");
  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  std::weak_ptr<PLUISearchProblemByIDViewController> weak =
      weakSelf<PLUISearchProblemByIDViewController>();
  // The screen holds searchDelegate_, which holds these closures. They capture the screen weakly
  // to avoid a cycle and do nothing once it is gone.
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchStringChanged(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto screen = weak.lock()) screen->popClicked();
  };
  navSearchView_->setPlDelegate(searchDelegate_);
  return navSearchView_;
}

std::shared_ptr<ui::View> PLUISearchProblemByIDViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  // Built at the first empty search and then reused, so it keeps the width the view had at that
  // moment.
  if (noDataView_) return noDataView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  const double width = view()->bounds().width();
  const double height = screen.height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  // Puts the centre of the 115-point image 50 points above the middle. On a screen 812 high the
  // view is 692 high, the image starts at 346 - 50 - 57.5 = 238.5 and the label at 353.5.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_siftResult"));
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  label->setFrame(ui::Rect(0, imageTop + 115, width, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

// ---- building the view ----

// The content view has no size yet while the screen loads: the bar and the table follow its
// laid-out size.
void PLUISearchProblemByIDViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  const ui::Rect content = plView()->bounds();
  // The table takes what is left below the bar: a content height of 600 leaves 520. The lower
  // limit of 0 avoids a negative height while the content view is still unsized.
  tableView()->setFrame(
      ui::Rect(0, kSearchHeight, content.width(), std::max(0.0, content.height() - kSearchHeight)));
  navSearchView()->setFrame(ui::Rect(0, 0, content.width(), kSearchHeight));
}

void PLUISearchProblemByIDViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  plView()->addSubview(tableView());
  plView()->addSubview(navSearchView());
  viewDidLayoutSubviews();
  std::weak_ptr<PLUISearchProblemByIDViewController> weak =
      weakSelf<PLUISearchProblemByIDViewController>();
  // Changes may be announced from another thread, but updateData must run on the main one, so the
  // work runs at once there and is queued otherwise. The weak reference is locked inside the
  // queued work, as the screen may have closed by then.
  observers_.observe(kChangeProblemListNotification, [weak](const os::Notification&) {
    auto run = [weak] {
      if (auto self = weak.lock()) self->updateData();
    };
    if (os::MainQueue::isMainThread())
      run();
    else
      os::MainQueue::async(run);
  });
}

void PLUISearchProblemByIDViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The search bar with its own back action stands in for the navigation bar; viewWillDisappear
  // brings that back for the next screen.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void PLUISearchProblemByIDViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

// ---- reactions ----

void PLUISearchProblemByIDViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // Clearing the field returns to the handed-over list. Text of white space only matches neither
  // branch, so after "12" a lone space keeps the rows found for 12.
  if (text.empty()) {
    result_ = dataArray_;
    isSearch_ = false;
  } else if (!blank(text)) {
    // search() reads problem_id_, so it is set first. Text without leading digits searches for
    // number 0.
    problem_id_ = leadingInteger(text);
    search();
    isSearch_ = true;
  }
  reload();
}

void PLUISearchProblemByIDViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLUISearchProblemByIDViewController::updateData() {
  OS_ASSERT_MAIN_THREAD();
  // isSearch_ is left alone, so a notification never switches the table from the handed-over list
  // to search rows.
  search();
  reload();
}

void PLUISearchProblemByIDViewController::search() {
  auto control = PLSingleton::shareInstance().batchControl();
  // Without an open batch control the previous result_ stays in place.
  if (!control) return;
  // Callers reload straight after this returns, so they count on the callback having filled
  // result_ by then.
  control->queryCkaOrder(sys_id_, problem_id_, [&](const auto& rows) { result_ = rows; });
}

void PLUISearchProblemByIDViewController::reload() {
  auto table = tableView();
  // The footer is set on each reload, so the empty picture goes away once rows are found. An empty
  // handed-over list shows no picture.
  table->setTableFooterView(isSearch_ && result_.empty() ? noDataView() : nullptr);
  table->reloadData();
}

// ---- the table ----

int64_t PLUISearchProblemByIDViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(shown().size());
}

std::shared_ptr<ui::TableViewCell> PLUISearchProblemByIDViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The static cast holds because tableView() registers this identifier with
  // PLProblemTableViewCell.
  auto cell = std::static_pointer_cast<PLProblemTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLProblemTableViewCell::kIdentifier, indexPath));
  cell->setModel(shown().at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLUISearchProblemByIDViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                  const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto& rows = shown();
  // Checked before the cast to size_t, which would turn a negative row into a huge index.
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows.size())) return;
  auto detail = std::make_shared<PLProDetailViewController>();
  detail->setModel(rows[static_cast<size_t>(indexPath.row)]);
  detail->setIsThisEngineer(isThisEngineer_);
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}
