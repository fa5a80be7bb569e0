/*
 * Loads the approval trail of one settlement quote and shows it as a header with a table of steps,
 * offering the ways on to the quote itself. viewDidLoad builds the views and then starts
 * requestData; the answer goes through trailArrived, which stores the record and either refills
 * the screen or shows the empty state. The stored record is the shared source: the table adapter,
 * the header and the choice of buttons all read it. The approval screen reports back through a
 * callback that only sets a flag, and viewWillAppear acts on it.
 */
#include "approvals/PLApproveResultInfomationViewController.h"

#include <algorithm>
#include <utility>

#include "approvals/HomeApprovaHandel.h"
#include "approvals/PLHomeAproveResultInforTableViewCell.h"
#include "approvals/quote/PLApprovalQuoteViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLApproveResultInfomationViewController>
    PLApproveResultInfomationViewControllerRegistration("PLApproveResultInfomationViewController");

constexpr double kTrailHeaderHeight = 270;
constexpr double kTrailSectionHeaderHeight = 50;

// The date part of a date-time text: what stands before its first blank.
std::string trailDateOnly(const std::string& text) {
  // Without a blank, find gives npos and substr returns the whole text, so an empty text or a bare
  // date passes unchanged.
  return text.substr(0, text.find(' '));
}

std::string trailSlashes(std::string date) {
  for (auto& c : date)
    if (c == '-') c = '/';
  return date;
}

}  // namespace

// Feeds the table straight from the screen's current record and keeps no copy, so a new record
// shows only after reloadData. It holds the screen by plain reference, which is valid because the
// screen owns it and must outlive its use.
class PLApproveResultInfomationViewController::Table : public ui::TableViewDataSource,
                                                       public ui::TableViewDelegate {
 public:
  explicit Table(PLApproveResultInfomationViewController& screen) : screen_(screen) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    const auto& record = screen_.listModel_;
    // Covers both the time before the first answer and an answer without a trail; the table then
    // asks for no cells, which lets the cell method read the trail unchecked.
    if (!record || !record->feeQuoteApproves) return 0;
    return static_cast<int64_t>(record->feeQuoteApproves->size());
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    auto cell = std::dynamic_pointer_cast<PLHomeAproveResultInforTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kRowIdentifier, indexPath));
    const auto& step = screen_.listModel_->feeQuoteApproves->at(static_cast<size_t>(indexPath.row));
    // A null step in the trail still takes up a row, but its cell is not configured.
    if (cell && step) cell->configure(*step, indexPath.row);
    return cell;
  }

  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override {
    return kTrailSectionHeaderHeight;
  }

  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int64_t) override {
    auto header =
        std::make_shared<ui::View>(ui::Rect(0, 0, PLScreenWidth(), kTrailSectionHeaderHeight));
    header->setBackgroundColor(PLRGBColor(255, 255, 255));
    auto title = std::make_shared<ui::Label>(ui::Rect(15, 15, 200, 20));
    title->setFont(PLFont(PLFontNameType::semibold, 14));
    title->setText("审批进程");
    header->addSubview(title);
    return header;
  }

 private:
  PLApproveResultInfomationViewController& screen_;
};

PLApproveResultInfomationViewController::PLApproveResultInfomationViewController()
    : table_(std::make_shared<Table>(*this)) {}

PLApproveResultInfomationViewController::~PLApproveResultInfomationViewController() = default;

// ---- building the view ----

void PLApproveResultInfomationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  initBarButtonWithTitle("审批详情");
  auto weak = weakSelf<PLApproveResultInfomationViewController>();

  itemBtn_ = ui::Button::make(ui::ButtonType::Custom);
  // Stays hidden until fillScreen knows the quote's state and where the screen was opened from.
  itemBtn_->setHidden(true);
  itemBtn_->setTitle(std::string("查看报价结算"));
  itemBtn_->titleLabel().setFont(PLFont(PLFontNameType::regular, 14));
  // 60 points do not hold the title; the bar gives its item the title's width, as a phone's does.
  itemBtn_->setFrame(
      ui::Rect(0, 0, std::max(60.0, itemBtn_->titleLabel().intrinsicContentSize().width), 44));
  itemBtn_->setTitleColor(PLThemeGreenColor());
  itemBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->lookQuoteInfo();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(itemBtn_));

  auto root = view();
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->setDataSource(table_);
  listTableView_->setDelegate(table_);
  listTableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  listTableView_->setEstimatedRowHeight(80);
  listTableView_->setSectionHeaderHeight(kTrailSectionHeaderHeight);
  listHeaderView_ = std::make_shared<PLHomeApproveResultInforHeaderView>(
      ui::Rect(0, 0, PLScreenWidth(), kTrailHeaderHeight));
  listTableView_->setTableHeaderView(listHeaderView_);
  listTableView_->registerClass<PLHomeAproveResultInforTableViewCell>(kRowIdentifier);
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });

  bottomButton_ = std::make_shared<PLShadowButton>();
  bottomButton_->setImage(ui::Image::named("mission_ approval_gn"));
  bottomButton_->setTitle(std::string("审批报价结算"));
  bottomButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, 16));
  bottomButton_->setTitleColor(PLThemeGreenColor());
  bottomButton_->setBackgroundColor(PLRGBColor(255, 255, 255));
  bottomButton_->setHidden(true);
  bottomButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->approvaCheckPrice();
      },
      ui::TouchUpInside);
  root->addSubview(bottomButton_);
  bottomButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*root);
    make.height().equalTo(kBottomButtonHeight);
  });

  // Comes last because the answer writes into the header, the table and both buttons, which must
  // all exist by then.
  requestData();
}

void PLApproveResultInfomationViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // The flag is false on the first appearance, so this matters only on the way back from the
  // approval screen. The pop is not animated.
  if (!shouldPop_) return;
  if (auto* nav = navigationController()) nav->popViewController(false);
}

// ---- reactions ----

void PLApproveResultInfomationViewController::lookQuoteInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto quote = std::make_shared<PLApprovalQuoteViewController>();
  quote->setIsApprove(true);
  quote->setOrderId(orderId_);
  if (auto* nav = navigationController()) nav->pushViewController(quote, true);
}

void PLApproveResultInfomationViewController::approvaCheckPrice() {
  OS_ASSERT_MAIN_THREAD();
  auto quote = std::make_shared<PLApprovalQuoteViewController>();
  auto weak = weakSelf<PLApproveResultInfomationViewController>();
  // Only records the wish to leave; the pop waits until this screen is about to appear again. The
  // weak reference lets the callback outlive the screen.
  quote->setQuoteViewBlock([weak](bool shouldPop) {
    if (auto self = weak.lock()) self->shouldPop_ = shouldPop;
  });
  // The opinion fillScreen took from the current step; it travels only on this path, not when the
  // quote is opened for viewing.
  quote->setMessage(message_);
  quote->setOrderId(orderId_);
  if (auto* nav = navigationController()) nav->pushViewController(quote, true);
}

// Walks the trail from its end and stops at the first approval step with status "1", "2" or "4".
// With the steps A/"1", A/"3", Q the walk skips the last two and A/"1" decides. The pointer
// belongs to the record and must not be kept once listModel_ is replaced.
const ApprovalResultListModel* PLApproveResultInfomationViewController::currentApproval() const {
  if (!listModel_ || !listModel_->feeQuoteApproves) return nullptr;
  const auto& steps = *listModel_->feeQuoteApproves;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const auto& step = *it;
    if (!step || step->dataType != "A") continue;
    if (step->status != "1" && step->status != "2" && step->status != "4") continue;
    // The latest qualifying step decides, whoever it belongs to.
    auto user = PLSingleton::shareInstance().user();
    // A missing or empty account id never matches, so a step whose approverId is "" is not taken
    // for the user's own.
    const bool mine = user && user->accountId && !user->accountId->empty() &&
                      *user->accountId == step->approverId;
    return mine ? step.get() : nullptr;
  }
  return nullptr;
}

// Carries the stored record into the header, the buttons and the table. It can run repeatedly, so
// each part that depends on the state is set or reset on every pass. Does nothing before a record
// has come.
void PLApproveResultInfomationViewController::fillScreen() {
  OS_ASSERT_MAIN_THREAD();
  if (!listModel_) return;
  auto& record = *listModel_;
  auto& header = *listHeaderView_;
  header.valueLabel(1)->setText(record.taskNum);
  header.valueLabel(2)->setText(record.stageName);
  header.valueLabel(3)->setText(record.roomName);
  header.valueLabel(4)->setText(record.responsibilityPartyNames);
  header.valueLabel(5)->setText(record.taskTitle);
  // The shortened dates are written back into the record. Filling again does no harm, as a text
  // without a blank is left as it is.
  record.settlementStartDate = trailDateOnly(record.settlementStartDate);
  record.settlementEndDate = trailDateOnly(record.settlementEndDate);
  // "2023-04-01 08:00:00" has become "2023-04-01" above and shows as "2023/04/01". Two missing
  // dates leave just " - ".
  header.valueLabel(6)->setText(trailSlashes(record.settlementStartDate) + " - " +
                                trailSlashes(record.settlementEndDate));

  bottomButton_->setHidden(true);
  auto& state = *header.valueLabel(7);
  // Each refill sets the colour, so a refused quote's red does not outlive its state.
  state.setTextColor(PLRGBColor(102, 102, 102));
  const std::string& quoteStatus = record.quoteStatus;
  if (quoteStatus == "D") {
    state.setTextColor(PLRGBColor(255, 87, 87));
    state.setText("审批拒绝");
  } else if (quoteStatus == "C") {
    state.setText("审批通过");
  } else if (quoteStatus == "B") {
    state.setText("审批中");
  } else {
    state.setText("待审批");
  }
  const bool handled = quoteStatus == "B" || quoteStatus == "C" || quoteStatus == "D";
  // Both conditions must hold: a quote in state "C" shows the button when opened from the history,
  // but not otherwise, and a waiting quote never shows it.
  itemBtn_->setHidden(!handled || !isApproveHistory_);

  // Cleared first, so the opinion of an earlier fill cannot go along once the user is no longer
  // the current approver.
  message_.reset();
  if (const auto* step = currentApproval()) {
    message_ = step->message;
    bottomButton_->setHidden(false);
  }
  auto inset = listTableView_->contentInset();
  // The button lies over the table's lower edge; 56 points of inset let the last row scroll clear
  // of it. This must follow the decision on the button's visibility.
  inset.bottom = bottomButton_->isHidden() ? 0 : kBottomButtonHeight;
  listTableView_->setContentInset(inset);
  listTableView_->reloadData();
}

// ---- requests ----

void PLApproveResultInfomationViewController::requestData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->orderId = orderId_;
  PLLoading::showLoadingHUD(std::string(), 1);
  // Each request remembers its own number. If a second one starts while the first is under way,
  // generation_ is 2, and the first answer, carrying 1, is dropped whether it brings a record or
  // an error.
  const std::uint64_t generation = ++generation_;
  auto weak = weakSelf<PLApproveResultInfomationViewController>();
  // A superseded answer leaves the indicator to the request that replaced it.
  auto current = [weak, generation]() -> std::shared_ptr<PLApproveResultInfomationViewController> {
    auto self = weak.lock();
    return self && self->generation_ == generation ? self : nullptr;
  };
  HomeApprovaHandel::initWithType(HomeApprovaHandel::handelType::listType)
      .requestQuoteApproveOrderDetail(
          HomeApprovaHandel::handelType::listType, body,
          [current](const std::shared_ptr<PLHomeApprovaResultModel>& record) {
            if (auto self = current()) self->trailArrived(record);
          },
          [current](const std::string& message) {
            // An outdated error shows no message either. A current one leaves the record and the
            // views as they were.
            if (!current()) return;
            PLLoading::dismissLoadingHUD();
            PLToast::shareInstance().showMessage(message);
          });
}

void PLApproveResultInfomationViewController::trailArrived(
    const std::shared_ptr<PLHomeApprovaResultModel>& record) {
  PLLoading::dismissLoadingHUD();
  // Stored before the branch, since fillScreen and the table read the member. A null record is
  // stored too, so the reload in the empty case yields no rows.
  listModel_ = record;
  if (record) {
    fillScreen();
    setHiddenNoContentView(true);
    listTableView_->setHidden(false);
    return;
  }
  // Showing the empty state puts its own image and text back: ours go on after.
  setHiddenNoContentView(false);
  noContentView()->noContentRemark()->setText("暂无审批数据～");
  noContentView()->noContentImgView()->setImage(ui::Image::named("no_content"));
  listTableView_->setHidden(true);
  listTableView_->reloadData();
}
