/*
 * Loads owner records for one purchase kind and lists them, or shows a placeholder when there are
 * none. A table maps the kind to the two values the request uses, and requestOwners sends them
 * with the scope. Success goes through applyOwners, which replaces the rows and switches the
 * placeholder; failure shows a message and makes the placeholder a retry button that calls
 * requestOwners again.
 */
#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"

#include <algorithm>

#include "analytics/PLHomePockertZServerProjectRequestModel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLPocketZOwnerLines.h"
#include "analytics/PLPocketZPropertySuiteTableViewCell.h"
#include "analytics/PLPocketZScope.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/base/PLToast.h"

namespace {

os::RegisterClass<PLPocketPropertyRecommendOneSuiteViewController>
    PLPocketPropertyRecommendOneSuiteViewControllerRegistration(
        "PLPocketPropertyRecommendOneSuiteViewController");

constexpr const char* kSuiteCellIdentifier = "cell";

// Pairs the code sent in the request body with the number that selects the owner service's
// request.
struct SuiteKind {
  const char* code;
  std::uint64_t handelType;
};
// Indexed by the raw value of viewType, not by code: longRent (3) gives {"8", 13} and moreRoom (5)
// gives {"5", 9}. A new kind needs its entry at the same position and a higher upper bound in
// suiteKindOf.
constexpr SuiteKind kSuiteKinds[] = {{"1", 6}, {"2", 7},  {"3", 8},  {"8", 13}, {"9", 14},
                                     {"5", 9}, {"4", 10}, {"6", 11}, {"7", 12}};

const SuiteKind& suiteKindOf(PLPocketPropertyRecommendOneSuiteViewController::viewType kind) {
  // Keeps the lookup inside the table for a number cast to the enum: -1 reads entry 0 and 12 reads
  // entry 8.
  const auto raw = std::clamp<std::int64_t>(static_cast<std::int64_t>(kind), 0, 8);
  return kSuiteKinds[raw];
}

}  // namespace

const char* PLPocketPropertyRecommendOneSuiteViewController::kindCode(viewType kind) {
  return suiteKindOf(kind).code;
}

std::uint64_t PLPocketPropertyRecommendOneSuiteViewController::handelType(viewType kind) {
  return suiteKindOf(kind).handelType;
}

// The table view is created here, so listTableView() is non-null even before the view loads.
PLPocketPropertyRecommendOneSuiteViewController::PLPocketPropertyRecommendOneSuiteViewController()
    : listTableView_(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {}

PLPocketPropertyRecommendOneSuiteViewController::
    ~PLPocketPropertyRecommendOneSuiteViewController() = default;

// ---- building the view ----

void PLPocketPropertyRecommendOneSuiteViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto content = plView();
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->setRowHeight(87);
  // The cell class must be registered under this identifier before the first row is drawn, because
  // cellForRowAtIndexPath uses the result of its cast without a null check.
  listTableView_->registerClass<PLPocketZPropertySuiteTableViewCell>(kSuiteCellIdentifier);
  auto weak = weakSelf<PLPocketPropertyRecommendOneSuiteViewController>();
  listTableView_->setDataSource(weak);
  listTableView_->setDelegate(weak);
  content->addSubview(listTableView_);
  listTableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  // The placeholder shows over the list.
  view()->bringSubviewToFront(noContentView().get());
  // Comes last, so that the list and its data source are in place however soon the answer arrives.
  requestOwners();
}

// ---- the list ----

int64_t PLPocketPropertyRecommendOneSuiteViewController::numberOfRowsInSection(ui::TableView&,
                                                                               int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell>
PLPocketPropertyRecommendOneSuiteViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLPocketZPropertySuiteTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kSuiteCellIdentifier, indexPath));
  cell->showRoom(*dataArray_.at(static_cast<size_t>(indexPath.row)), false);
  return cell;
}

std::optional<double> PLPocketPropertyRecommendOneSuiteViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // The height follows the room's own custPhone, so it is read from the same index as the cell.
  return PLPocketZOwnerRowHeight(dataArray_.at(static_cast<size_t>(indexPath.row))->custPhone);
}

// ---- requests ----

void PLPocketPropertyRecommendOneSuiteViewController::applyOwners(Rows rooms) {
  OS_ASSERT_MAIN_THREAD();
  // The old rows are replaced as a whole, and the reload follows at once so that the list does not
  // work with an outdated row count.
  dataArray_ = std::move(rooms);
  listTableView_->reloadData();
  if (!dataArray_.empty()) {
    setHiddenNoContentView(true);
    return;
  }
  setHiddenNoContentView(false);
  auto empty = noContentView();
  // The placeholder also serves the failure path, so the picture and text for an empty result are
  // set here.
  empty->noContentImgView()->setImage(ui::Image::named("no_contacter"));
  empty->noContentRemark()->setText("暂无相应的业主信息");
}

void PLPocketPropertyRecommendOneSuiteViewController::requestOwners() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZServerProjectRequestModel::model();
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});
  // Raw values 0 to 4 send their code as well; for 5 to 8 the kind is carried by handelType alone.
  // For example, employee (6) asks with 10 and sets no paraType here.
  if (static_cast<std::int64_t>(itemType_) <= 4) body->paraType = kindCode(itemType_);
  // Taken before the request is sent and captured by both callbacks. When end() returns false, the
  // callback stops before it touches the page or shows a message.
  const auto load = loads_.begin(false);
  auto weak = weakSelf<PLPocketPropertyRecommendOneSuiteViewController>();
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, handelType(itemType_),
      [load, weak](const PLHomePocketZServerOwnerHandel::Records& records) {
        if (!load.end()) return;
        auto page = weak.lock();
        if (!page) return;
        Rows rooms;
        // A record of another type is dropped. If none is left, applyOwners receives an empty list
        // and shows the placeholder.
        for (const auto& record : records)
          if (auto room = std::dynamic_pointer_cast<PLHomePocketZServerPropertyDetailModel>(record))
            rooms.push_back(room);
        page->applyOwners(std::move(rooms));
      },
      [load, weak](const std::optional<std::string>& message) {
        if (!load.end()) return;
        // Shown before the page is checked, so the message appears even if the page is gone by
        // then.
        PLToast::shareInstance().showMessage(message.value_or(""));
        auto page = weak.lock();
        if (!page) return;
        page->setHiddenNoContentView(false);
        // The page owns the placeholder, so the click handler holds the page weakly to avoid a
        // cycle. A click starts a new request with the scope and kind set at that moment.
        page->noContentView()->setClicked([weak] {
          if (auto again = weak.lock()) again->requestOwners();
        });
      });
}
