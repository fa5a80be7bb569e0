#include "analytics/PLHomePocketZRecommendMoreRoomViewController.h"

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

os::RegisterClass<PLHomePocketZRecommendMoreRoomViewController>
    PLHomePocketZRecommendMoreRoomViewControllerRegistration(
        "PLHomePocketZRecommendMoreRoomViewController");

constexpr const char* kMoreRoomCellIdentifier = "cell";

}  // namespace

PLHomePocketZRecommendMoreRoomViewController::PLHomePocketZRecommendMoreRoomViewController()
    : listTableView_(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {}

PLHomePocketZRecommendMoreRoomViewController::~PLHomePocketZRecommendMoreRoomViewController() =
    default;

// ---- building the view ----

void PLHomePocketZRecommendMoreRoomViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(navgationTitleString_);
  auto weak = weakSelf<PLHomePocketZRecommendMoreRoomViewController>();
  listTableView_->setDataSource(weak);
  listTableView_->setDelegate(weak);
  listTableView_->setRowHeight(87);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->registerClass<PLPocketZPropertySuiteTableViewCell>(kMoreRoomCellIdentifier);
  auto content = plView();
  content->addSubview(listTableView_);
  listTableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  // The placeholder shows over the list.
  view()->bringSubviewToFront(noContentView().get());
  requestOwners();
}

// ---- the list ----

int64_t PLHomePocketZRecommendMoreRoomViewController::numberOfRowsInSection(ui::TableView&,
                                                                            int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell>
PLHomePocketZRecommendMoreRoomViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLPocketZPropertySuiteTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kMoreRoomCellIdentifier, indexPath));
  // Unlike the recommended lists, every owner line here ends with its line feed.
  cell->showRoom(*dataArray_.at(static_cast<size_t>(indexPath.row)), true);
  return cell;
}

std::optional<double> PLHomePocketZRecommendMoreRoomViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return PLPocketZOwnerRowHeight(dataArray_.at(static_cast<size_t>(indexPath.row))->custPhone);
}

// ---- requests ----

void PLHomePocketZRecommendMoreRoomViewController::requestOwners() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZServerProjectRequestModel::model();
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});
  // This list sends the empty permission when the user has none.
  if (!body->permission) body->permission = "";
  if (static_cast<std::int64_t>(itemType_) >= 5)
    body->paraType = PLPocketPropertyRecommendOneSuiteViewController::kindCode(itemType_);
  const auto load = loads_.begin(true);
  auto weak = weakSelf<PLHomePocketZRecommendMoreRoomViewController>();
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, PLPocketPropertyRecommendOneSuiteViewController::handelType(itemType_),
      [load, weak](const PLHomePocketZServerOwnerHandel::Records& records) {
        if (!load.end()) return;
        auto page = weak.lock();
        if (!page) return;
        page->dataArray_.clear();
        for (const auto& record : records)
          if (auto room = std::dynamic_pointer_cast<PLHomePocketZServerPropertyDetailModel>(record))
            page->dataArray_.push_back(room);
        page->listTableView_->reloadData();
        if (!page->dataArray_.empty()) {
          page->setHiddenNoContentView(true);
          return;
        }
        page->setHiddenNoContentView(false);
        auto empty = page->noContentView();
        empty->noContentImgView()->setImage(ui::Image::named("no_contacter"));
        empty->noContentRemark()->setText("暂无相应的业主信息");
      },
      [load, weak](const std::optional<std::string>& message) {
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
        auto page = weak.lock();
        if (!page) return;
        page->setHiddenNoContentView(false);
        page->noContentView()->setClicked([weak] {
          if (auto again = weak.lock()) again->requestOwners();
        });
      });
}
