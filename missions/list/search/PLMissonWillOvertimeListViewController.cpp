#include "missions/list/search/PLMissonWillOvertimeListViewController.h"

#include "foundation/session/PLSingleton.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {

std::string titleOf(std::uint64_t vcType) {
  switch (vcType) {
    case PLMissonWillOvertimeListViewController::AboutToTimeOut:
      return "即将超时";
    case PLMissonWillOvertimeListViewController::NotProcessedYet:
      return PLLocalizedText("pl_home_house_information_not_processed_yet");
    case PLMissonWillOvertimeListViewController::ReactivatedByCustomer:
      return "客户激活";
    default:
      return "";
  }
}

}  // namespace

PLMissonWillOvertimeListViewController::PLMissonWillOvertimeListViewController() = default;
PLMissonWillOvertimeListViewController::~PLMissonWillOvertimeListViewController() = default;

// ---- state ----

std::shared_ptr<PLHaveDoneListRequestModel> PLMissonWillOvertimeListViewController::requestModel() {
  OS_ASSERT_MAIN_THREAD();
  if (!requestModel_) {
    requestModel_ = PLHaveDoneListRequestModel::model();
    auto user = PLSingleton::shareInstance().user();
    requestModel_->permission = user ? user->permission() : std::string();
  }
  return requestModel_;
}

std::shared_ptr<PLHomeOrderActiveOutTimeHandel>
PLMissonWillOvertimeListViewController::overTimeListHandle() {
  OS_ASSERT_MAIN_THREAD();
  if (!overTimeListHandle_)
    overTimeListHandle_ = std::make_shared<PLHomeOrderActiveOutTimeHandel>();
  return overTimeListHandle_;
}

std::shared_ptr<PLMissionListTableView> PLMissonWillOvertimeListViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_)
    tableView_ = PLMissionListTableView::create(ui::Rect(), ui::TableViewStyle::Plain, true);
  return tableView_;
}

// ---- building the view ----

void PLMissonWillOvertimeListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  initUI();
  loadData(true);
}

void PLMissonWillOvertimeListViewController::initUI() {
  initBarButtonWithTitle(titleOf(vcType_));
  auto content = plView();
  auto table = tableView();
  content->addSubview(table);
  table->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  table->setViewType(static_cast<std::int64_t>(vcType_));
  std::weak_ptr<PLMissonWillOvertimeListViewController> weak =
      self<PLMissonWillOvertimeListViewController>();
  table->setCellDidClick(
      [weak](const std::shared_ptr<PLMissionListModel>& model, PLMissionListTableView&) {
        auto screen = weak.lock();
        if (!screen || !model) return;
        // Rows of some lists carry only the numeric id.
        std::optional<std::string> taskID = model->orderId;
        if (!taskID && model->Id) taskID = os::format("%@", *model->Id);
        PLOpenMissionDetail(*screen, taskID);
      });
  table->setUpRefresh([weak] {
    if (auto screen = weak.lock()) screen->loadData(false);
  });
  table->setDownRefresh([weak] {
    if (auto screen = weak.lock()) screen->loadMoreData(false);
  });
}

// ---- requests ----

void PLMissonWillOvertimeListViewController::loadData(bool showLoading) {
  OS_ASSERT_MAIN_THREAD();
  currentPage_ = 1;
  auto body = requestModel();
  body->isPage = true;
  body->pageNo = 1;
  if (auto* footer = tableView()->mj_footer()) footer->resetNoMoreData();
  configData(showLoading);
}

void PLMissonWillOvertimeListViewController::loadMoreData(bool showLoading) {
  OS_ASSERT_MAIN_THREAD();
  ++currentPage_;
  requestModel()->pageNo = static_cast<std::int64_t>(currentPage_);
  configData(showLoading);
}

void PLMissonWillOvertimeListViewController::configData(bool showLoading) {
  OS_ASSERT_MAIN_THREAD();
  if (showLoading) PLLoading::showLoadingHUD("", 1);
  auto body = requestModel();
  std::weak_ptr<PLMissonWillOvertimeListViewController> weak =
      self<PLMissonWillOvertimeListViewController>();
  const bool rightList = vcType_ == AboutToTimeOut;
  auto success = [weak, rightList] {
    auto screen = weak.lock();
    if (!screen) return;
    const auto& service = *screen->overTimeListHandle();
    screen->didLoad(rightList ? service.dataRightArrary() : service.dataLeftArrary());
  };
  auto failure = [weak](const std::optional<std::string>& message) {
    if (auto screen = weak.lock()) screen->didFail(message);
  };
  switch (vcType_) {
    case AboutToTimeOut:
      initBarButtonWithTitle("即将超时");
      body->type = "6";
      overTimeListHandle()->homeOrderActiveHandel(body, success, failure);
      break;
    case NotProcessedYet:
      overTimeListHandle()->homeOrderNotProcessedYet(body, success, failure);
      break;
    case ReactivatedByCustomer:
      initBarButtonWithTitle("客户激活");
      body->type = "5";
      overTimeListHandle()->homeOrderActiveHandel(body, success, failure);
      break;
    default:
      break;
  }
}

void PLMissonWillOvertimeListViewController::didLoad(
    const PLHomeOrderActiveOutTimeHandel::Rows& rows) {
  PLLoading::dismissLoadingHUD();
  auto table = tableView();
  if (auto* header = table->mj_header()) header->endRefreshing();
  if (currentPage_ <= 1) {
    table->setDataArray(rows);
  } else {
    auto all = table->dataArray();
    all.insert(all.end(), rows.begin(), rows.end());
    table->setDataArray(std::move(all));
  }
  table->resetMjBottom(table->dataArray().size() >= currentPage_ * kPageSize);
  setHiddenNoContentView(!table->dataArray().empty());
  table->reloadData();
}

void PLMissonWillOvertimeListViewController::didFail(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  if (auto* header = tableView()->mj_header()) header->endRefreshing();
  PLToast::shareInstance().showMessage(message.value_or(""));
  setHiddenNoContentView(false);
  std::weak_ptr<PLMissonWillOvertimeListViewController> weak =
      self<PLMissonWillOvertimeListViewController>();
  noContentView()->setClicked([weak] {
    auto screen = weak.lock();
    if (!screen) return;
    // The about-to-time-out list asks for the failed page again; the others start over.
    if (screen->vcType() == AboutToTimeOut)
      screen->configData(true);
    else
      screen->loadData(true);
  });
}
