#include "missions/list/search/PLMissionSearchingListViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {
constexpr double kSearchBarHeight = 80;
}  // namespace

PLMissionSearchingListViewController::PLMissionSearchingListViewController() = default;
PLMissionSearchingListViewController::~PLMissionSearchingListViewController() {
  if (historyView_) historyView_->removeFromSuperview();
}

// ---- state ----

std::shared_ptr<PLNavSearchFiledView> PLMissionSearchingListViewController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (!navSearchView_) {
    navSearchView_ = std::make_shared<PLNavSearchFiledView>();
    barDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
    std::weak_ptr<PLMissionSearchingListViewController> weak =
        self<PLMissionSearchingListViewController>();
    barDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
      if (auto screen = weak.lock()) screen->searchButtonDidClickedWithInfo(text);
    };
    barDelegate_->searchStringChanged = [weak](const std::string& text) {
      if (auto screen = weak.lock()) screen->searchStringChanged(text);
    };
    barDelegate_->showSearchKeyHistoryView = [weak] {
      if (auto screen = weak.lock()) screen->showSearchKeyHistoryView();
    };
    barDelegate_->popClicked = [weak] {
      if (auto screen = weak.lock()) screen->popClicked();
    };
    navSearchView_->setPlDelegate(barDelegate_);
    navSearchView_->setPlaceHolder(kPlaceholder);
  }
  return navSearchView_;
}

std::shared_ptr<PLMissionListTableView> PLMissionSearchingListViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) {
    tableView_ = PLMissionListTableView::create(ui::Rect(), ui::TableViewStyle::Plain, false);
    tableView_->setViewType(4);
    tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    tableView_->setMj_header(nullptr);
    tableView_->setMj_footer(nullptr);
    std::weak_ptr<PLMissionSearchingListViewController> weak =
        self<PLMissionSearchingListViewController>();
    tableView_->setCellDidClick(
        [weak](const std::shared_ptr<PLMissionListModel>& model, PLMissionListTableView&) {
          if (auto screen = weak.lock())
            PLOpenMissionDetail(*screen, model ? model->orderId : std::nullopt);
        });
    tableView_->setScrolledBlock([weak] {
      if (auto screen = weak.lock()) screen->navSearchView()->PLResignPLFirstResponder();
    });
  }
  return tableView_;
}

std::shared_ptr<PLPropertyHistorySearchView> PLMissionSearchingListViewController::historyView() {
  OS_ASSERT_MAIN_THREAD();
  if (!historyView_) historyView_ = PLPropertyHistorySearchView::historyPullView();
  return historyView_;
}

std::shared_ptr<PLNoContentInfromationView> PLMissionSearchingListViewController::noView() {
  OS_ASSERT_MAIN_THREAD();
  if (!noView_) {
    noView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect());
    noView_->setHidden(true);
    noView_->noContentImgView()->setImage(ui::Image::named("no_siftResult"));
    noView_->noContentRemark()->setText(
        PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  }
  return noView_;
}

std::shared_ptr<PLMissionListHandle> PLMissionSearchingListViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLMissionListHandle>();
  return handle_;
}

// ---- building the view ----

void PLMissionSearchingListViewController::hideNavigationBar() {
  if (auto* nav = navigationController(); nav && !nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(true, false);
}

void PLMissionSearchingListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  hideNavigationBar();
  initUI();
  std::weak_ptr<PLMissionSearchingListViewController> weak =
      self<PLMissionSearchingListViewController>();
  os::MainQueue::after(0.5, [weak] {
    if (auto screen = weak.lock()) screen->navSearchView()->PLBecomePLFirstResponder();
  });
}

void PLMissionSearchingListViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  hideNavigationBar();
}

void PLMissionSearchingListViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (historyView_) historyView_->removeFromSuperview();
}

void PLMissionSearchingListViewController::initUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto content = plView();
  auto bar = navSearchView();
  auto table = tableView();
  auto empty = noView();
  content->addSubview(bar);
  content->addSubview(table);
  content->addSubview(empty);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchBarHeight);
  });
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  empty->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*content);
    make.centerY().equalTo(*content).offset(-50);
    make.size().equalTo(ui::Size{200, 150});
  });
  content->bringSubviewToFront(bar.get());
}

// ---- reactions ----

void PLMissionSearchingListViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  handleData(text);
  historyView()->historyArrayWillAddNewMark(text, kHistoryType);
}

void PLMissionSearchingListViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (PLString::isNilOrEmpty(text))
    showHistoryView();
  else if (historyView_)
    historyView_->removeFromSuperview();
}

void PLMissionSearchingListViewController::showSearchKeyHistoryView() {
  OS_ASSERT_MAIN_THREAD();
  showHistoryView();
}

void PLMissionSearchingListViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::dismissLoadingHUD();
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLMissionSearchingListViewController::showHistoryView() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMissionSearchingListViewController> weak =
      self<PLMissionSearchingListViewController>();
  historyView()->showUnderBar(*navSearchView(), kHistoryType, [weak](const std::string& text) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->handleData(text);
    screen->navSearchView()->setRemarks(text);
  });
}

void PLMissionSearchingListViewController::judgeNoDataViewShowState() {
  OS_ASSERT_MAIN_THREAD();
  noView()->setHidden(!tableView()->dataArray().empty());
}

// ---- requests ----

void PLMissionSearchingListViewController::handleData(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (PLString::removeSpaceAndNewline(text).empty()) return;
  auto body = PLHaveDoneListRequestModel::model();
  body->keyword = text;
  PLLoading::showLoadingHUD("拼命搜索中...", 1, 80);
  std::weak_ptr<PLMissionSearchingListViewController> weak =
      self<PLMissionSearchingListViewController>();
  handle()->fetchDataListType(
      PLMissionListHandle::Search, body,
      [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->tableView()->setDataArray(screen->handle()->todoResult()->searchArray);
        screen->judgeNoDataViewShowState();
        PLLoading::dismissLoadingHUD();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        if (weak.lock()) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
