/*
 * Runs the batch list from two sources that meet in the same lists: the stored table, read when
 * the view loads, and the server's answer, merged over it later. Both paths end in
 * dealBatchInfoData, which regroups the rows and redraws. Each kind has a shown list, which is
 * drawn, and a local list, which remembers stored flags and times, deleted rows included. Taps and
 * the menu hand work to the sync manager, whose reports come back through one callback and are
 * applied on the main queue. ensureControl has to run before the manager's control is used.
 */
#include "inspection/house/PLCheckHouseHomeViewController.h"

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "inspection/house/PLDeliveryBuildingViewController.h"
#include "inspection/house/PLInsBuildingViewController.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

ui::RegisterScene<PLCheckHouseHomeViewController> PLCheckHouseHomeViewControllerScene(
    "Main", "PLCheckHouseHomeViewController");
ui::RegisterSegue toDeliveryBuilding("Main", "PLCheckHouseHomeViewController", "deliveryBuilding",
                                     "PLDeliveryBuildingViewController");

constexpr const char* kNoNetwork = "网络异常，请检查网络！";

std::uint64_t nowMilliseconds() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

// Whether the company ids of the T0 list hold the row's company.
bool listsCompany(const os::Value& ids, const std::optional<std::string>& companyId) {
  for (const auto& id : ids) {
    // Ids are turned into text first, so that they can be compared with the row's company id. A
    // row without a company id matches nothing.
    const auto text = os::stringValue(id);
    if (text && companyId && *text == *companyId) return true;
  }
  return false;
}

}  // namespace

PLCheckHouseHomeViewController::PLCheckHouseHomeViewController() = default;

PLCheckHouseHomeViewController::~PLCheckHouseHomeViewController() {
  // Only what waits is dropped: a running upload or download ends on its own (its task holds
  // itself), so leaving the list neither cuts it off nor reports it failed.
  if (infoListDSManager_) infoListDSManager_->emptyWaitingList();
}

std::optional<PLCheckHouseHomeViewController::Rows> PLCheckHouseHomeViewController::serverRowsOf(
    const os::Value& result) {
  if (!result.is_object() || !result.contains("buildingList")) return std::nullopt;
  Rows rows;
  // Null rows go together with those whose status is not "1"; the kept pointers are moved out of
  // the temporary array.
  for (auto& row : PLBaseInfoModel::fromArray(result["buildingList"]))
    if (row && row->status == "1") rows.push_back(std::move(row));
  // Stability matters for buildings of one batch, which share a batchId: ids 5, 7, 5 become 7, 5,
  // 5 with the two 5s still in the server's order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->batchId > b->batchId; });
  return rows;
}

// ---- state ----

std::int64_t PLCheckHouseHomeViewController::recordType() const {
  return houseType_ == 1 ? 3 : houseType_ == 2 ? 1 : 2;
}

// Picks by selectedMenu_, while dealBatchInfoData picks by houseType_. The two name the same list
// once viewDidLoad has derived one from the other: kind 1 is menu 0, kind 2 is menu 1, anything
// else is menu 2. Returns the live list, not a copy.
PLCheckHouseHomeViewController::Rows& PLCheckHouseHomeViewController::shownList() {
  return selectedMenu_ == 0 ? deliveryList_ : selectedMenu_ == 1 ? openList_ : insList_;
}

PLCheckHouseHomeViewController::Rows& PLCheckHouseHomeViewController::localList() {
  return selectedMenu_ == 0   ? localDeliveryList_
         : selectedMenu_ == 1 ? localOpenList_
                              : localInsList_;
}

// Progress reports carry a record type and no menu number, hence this second way to a local list.
// Type 3 is delivery, 1 is opening and any other value falls to the third list.
PLCheckHouseHomeViewController::Rows& PLCheckHouseHomeViewController::localListOfRecordType(
    std::int64_t type) {
  return type == 1 ? localOpenList_ : type == 3 ? localDeliveryList_ : localInsList_;
}

// Copies pointers, not rows: a change made to a row through the result shows in these lists too.
PLCheckHouseHomeViewController::Rows PLCheckHouseHomeViewController::allShownRows() const {
  Rows all = deliveryList_;
  all.insert(all.end(), openList_.begin(), openList_.end());
  all.insert(all.end(), insList_.begin(), insList_.end());
  return all;
}

// Made on first use and then kept. The destructor reads the field itself, so closing a list does
// not create a manager just to empty it.
std::shared_ptr<PLInfoListDSManager> PLCheckHouseHomeViewController::infoListDSManager() {
  OS_ASSERT_MAIN_THREAD();
  if (!infoListDSManager_) infoListDSManager_ = PLInfoListDSManager::model();
  return infoListDSManager_;
}

// A control already set is kept, so calling this again is harmless and callers do so right before
// they use it.
void PLCheckHouseHomeViewController::ensureControl() {
  auto manager = infoListDSManager();
  if (!manager->control()) manager->setControl(PLInfoListControl::modelControl());
}

std::shared_ptr<PLHouseHandle> PLCheckHouseHomeViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLHouseHandle>();
  return handle_;
}

bool PLCheckHouseHomeViewController::reachable() {
  // An undetermined state counts as reachable.
  return os::ReachabilityMonitor::shared().networkReachabilityStatus() !=
         os::NetworkReachabilityStatus::NotReachable;
}

// ---- building the view ----

void PLCheckHouseHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The views have to exist first, because getLocalBatchDataFromDB ends by drawing into listView_.
  // houseType_ must be set before the view loads, since the views, the request and the menu all
  // derive from it.
  configUI();
  requestBatchInfoWithType(houseType_, true);
  // Set before the stored rows are read, because shownList follows it; with the default of 2 a
  // delivery screen would draw the third list.
  selectedMenu_ = houseType_ == 1 ? 0 : houseType_ == 2 ? 1 : 2;
  getLocalBatchDataFromDB();
}

void PLCheckHouseHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // A bar that was hidden while another screen was on top is brought back here.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLCheckHouseHomeViewController::configUI() {
  OS_ASSERT_MAIN_THREAD();
  initBarButtonWithTitle(title());
  // The callbacks below hold the controller weakly. It owns the button and the list delegate that
  // keep them, so strong captures would form a cycle and the controller would never be freed.
  std::weak_ptr<PLCheckHouseHomeViewController> weak = weakSelf<PLCheckHouseHomeViewController>();

  button_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  button_->setImage(ui::Image::named("house_topmore"));
  button_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->poperViewShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button_));

  // The interface file's scroll view, built here: it holds the one list view.
  scrollView_ = std::make_shared<ui::ScrollView>(plView()->bounds());
  scrollView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  plView()->addSubview(scrollView_);

  listDelegate_ = std::make_shared<PLHouseHomeTableViewDelegate>();
  listDelegate_->houseTableViewDidSelectWithModel = [weak](const auto& model) {
    if (auto self = weak.lock()) self->houseTableViewDidSelectWithModel(model);
  };
  listDelegate_->touchTask = [weak](const auto& model) {
    if (auto self = weak.lock()) self->touchTask(model);
  };
  listDelegate_->tableViewRefreshActionWithViewType = [weak](int64_t viewType, int64_t itemType) {
    if (auto self = weak.lock()) self->tableViewRefreshActionWithViewType(viewType, itemType);
  };
  listView_ = std::make_shared<PLHouseHomeTableView>(scrollView_->bounds());
  listView_->delegate = listDelegate_;
  // Kinds 1, 2 and 3 become list types 0, 1 and 2.
  listView_->type = houseType_ - 1;
  listView_->viewType = 0;
  listView_->setupUI();
  scrollView_->addSubview(listView_);
  // Without this the constraints made from the autoresizing mask would compete with the four
  // below.
  listView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      listView_->topAnchor().equalTo(scrollView_->topAnchor()),
      listView_->leftAnchor().equalTo(scrollView_->leftAnchor()),
      listView_->widthAnchor().equalTo(scrollView_->widthAnchor()),
      listView_->heightAnchor().equalTo(scrollView_->heightAnchor()),
  });
  refreshInfoList();
}

// ---- reactions ----

void PLCheckHouseHomeViewController::tableViewRefreshActionWithViewType(int64_t viewType, int64_t) {
  OS_ASSERT_MAIN_THREAD();
  // No loading indicator is asked for, since the pull-down header shows its own and is stopped
  // when the answer arrives.
  if (viewType == 0) requestBatchInfoWithType(houseType_, false);
}

void PLCheckHouseHomeViewController::touchTask(const std::shared_ptr<PLBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  // Status notices that waited for a network go first.
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(0, nullptr);
  // Both calls come before the network test, so they are made even when the task itself is
  // refused.
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(1, nullptr);
  if (!reachable()) {
    PLToast::shareInstance().showMessage(kNoNetwork);
    return;
  }
  ensureControl();
  auto manager = infoListDSManager();
  // The manager is given the rows of all three lists first, because the next call names the
  // building by its id alone.
  manager->setLocalList(allShownRows());
  manager->touchTaskWithBatchBuildingId(model->batchBuildingId.value_or(""));
}

void PLCheckHouseHomeViewController::poperViewShow() {
  OS_ASSERT_MAIN_THREAD();
  poper_ = PLHouseAllUpDownPoperView::popoverView({"全部下载", "全部同步上传"},
                                                  {"house_alldownload", "house_allupdate"});
  // The menu starts 175 points from the right edge, at x 200 on a screen 375 wide, and 10 points
  // below the button. Without a key window it stays at the top, y 0.
  const double screenWidth = ui::Screen::main().bounds().width();
  ui::Point origin{screenWidth - 175, 0};
  if (auto window = ui::Application::shared().keyWindowPtr()) {
    const ui::Rect bar = button_->convertRectTo(button_->bounds(), window.get());
    origin.y = bar.maxY() + 10;
  }
  std::weak_ptr<PLCheckHouseHomeViewController> weak = weakSelf<PLCheckHouseHomeViewController>();
  poper_->showToPoint(origin, [weak](int64_t row) {
    auto self = weak.lock();
    if (!self) return;
    if (!reachable()) {
      PLToast::shareInstance().showMessage(kNoNetwork);
      return;
    }
    self->ensureControl();
    auto manager = self->infoListDSManager();
    // A copy, so the count and the transfer that follows work on the same rows even if the live
    // list is replaced in between.
    const Rows shown = self->shownList();
    // The manager wants the record type, not the menu number: menus 0, 1 and 2 give types 3, 1 and
    // 2.
    const std::int64_t type = self->selectedMenu_ == 0 ? 3 : self->selectedMenu_ == 1 ? 1 : 2;
    // Row 0 is the download entry and any other row means upload. In both branches the count
    // covers only the list on screen, while setLocalList gets the rows of all three.
    if (row == 0) {
      if (manager->allNeedDownLoadCountWithBatchArray(shown) == 0) {
        PLToast::shareInstance().showMessage("暂无需要下载的数据");
        return;
      }
      manager->setLocalList(self->allShownRows());
      manager->downLoadAllIfNeedWithType(type, shown);
    } else {
      if (manager->allNeedUpLoadCountWithBatchArray(shown) == 0) {
        PLToast::shareInstance().showMessage("暂无需要上传的数据");
        return;
      }
      manager->setLocalList(self->allShownRows());
      manager->upLoadAllIfNeedWithType(type, shown);
    }
  });
}

void PLCheckHouseHomeViewController::houseTableViewDidSelectWithModel(
    const std::shared_ptr<PLBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  auto& session = PLSingleton::shareInstance();
  // The session is filled before any screen opens, because the delivery fill further down reads
  // the row and its control from there.
  session.setCurrentInfoModel(model);
  const os::Value t0 = session.T0CompanyIDArray();
  // An empty list counts as a match for any company. With ids 3 and 7 a row of company 7 matches,
  // and a row of company 5 or of none does not. When the value is no array, the session's flag
  // keeps its earlier value.
  if (t0.is_array()) session.setIsT0Company(t0.empty() || listsCompany(t0, model->companyId));
  auto control = PLBuildingControl::modelControl();
  session.setTheBuildingControl(control);

  std::weak_ptr<PLCheckHouseHomeViewController> weak = weakSelf<PLCheckHouseHomeViewController>();
  // The row is held weakly so that this block, kept by the control, does not prolong its life;
  // once the row or the list is gone, the notice does nothing.
  std::weak_ptr<PLBaseInfoModel> weakRow = model;
  control->setShouldUpdateToServer([weak, weakRow](bool changed) {
    auto self = weak.lock();
    auto row = weakRow.lock();
    if (!changed || !self || !row) return;
    // The order matters: the new flag is saved to the table before the lists are read again, or
    // the reread would bring back the old one.
    row->setUpFlag(2);
    self->ensureControl();
    self->infoListDSManager()->control()->saveBatchBuildingModel(row, kPLInfoListTable);
    self->getLocalBatchDataFromDB();
  });

  // Record type 2 opens a screen made in code and returns here; the other types share the
  // storyboard segue.
  if (model->recordType == 2) {
    if (auto* nav = navigationController())
      nav->pushViewController(std::make_shared<PLInsBuildingViewController>(), true);
    return;
  }
  // The session holds this row and its control now: the delivery screen's own fill reads them.
  PLDeliveryBuildingViewController::refreshDeliveryInfoOrReceptionInfoData();
  performSegueWithIdentifier("deliveryBuilding", model.get());
}

void PLCheckHouseHomeViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  auto& session = PLSingleton::shareInstance();
  // Undoes what houseTableViewDidSelectWithModel put in the session, so the chosen building and
  // its control do not outlast the list.
  session.setTheBuildingControl(nullptr);
  session.setCurrentInfoModel(nullptr);
}

// ---- the lists ----

void PLCheckHouseHomeViewController::getLocalBatchDataFromDB() {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  // The drawing after this call relies on the block having run by the time queryFromDB returns.
  infoListDSManager()->control()->queryFromDB([&](const Rows& rows) {
    // With nothing stored, all six lists stay as they are instead of being cleared.
    if (rows.empty()) return;
    for (Rows* list : {&deliveryList_, &openList_, &insList_, &localDeliveryList_, &localOpenList_,
                       &localInsList_})
      list->clear();
    for (const auto& row : rows) {
      // Online room-check batches have a list of their own.
      if (!row || row->isRemoteInspection == 1) continue;
      Rows* shown = nullptr;
      Rows* local = nullptr;
      if (row->recordType == 3) {
        shown = &deliveryList_;
        local = &localDeliveryList_;
      } else if (row->recordType == 1) {
        shown = &openList_;
        local = &localOpenList_;
      } else if (row->recordType == 2) {
        shown = &insList_;
        local = &localInsList_;
      } else {
        continue;
      }
      local->push_back(row);
      // A deleted row stays in the local list only: it is not drawn, but its flag and time are
      // still there for mergeServerRows if the server lists the building again.
      if (row->is_deleted != 1) shown->push_back(row);
    }
  });
  dealBatchInfoData(shownList(), houseType_);
}

void PLCheckHouseHomeViewController::dealBatchInfoData(const Rows& rows, int64_t houseType) {
  OS_ASSERT_MAIN_THREAD();
  // `rows` can be the very list that is assigned below, as when getLocalBatchDataFromDB passes
  // shownList(). The groups and the flat copy are therefore complete before the assignment. The
  // shown list ends up in group order, the same order as on screen.
  const auto groups = PLArray::filterWithDataArray(rows, rows);
  Rows flat;
  for (const auto& group : groups) flat.insert(flat.end(), group.begin(), group.end());
  (houseType == 2 ? openList_ : houseType == 1 ? deliveryList_ : insList_) = flat;
  listView_->batchArray = groups;
  listView_->tableView()->reloadData();
}

void PLCheckHouseHomeViewController::refreshInfoList() {
  OS_ASSERT_MAIN_THREAD();
  auto manager = infoListDSManager();
  // One callback per manager: a second call leaves the first in place.
  if (manager->infoListChangedCallback()) return;
  std::weak_ptr<PLCheckHouseHomeViewController> weak = weakSelf<PLCheckHouseHomeViewController>();
  manager->setInfoListChangedCallback([weak](std::int64_t recordType, std::uint64_t progress,
                                             const std::string& id, bool finished) {
    // The report is moved to the main queue, where the lists and views may be touched. The id is
    // copied into the block, as the reference may no longer be valid when it runs.
    os::MainQueue::async([weak, recordType, progress, id, finished] {
      if (auto self = weak.lock()) self->progressReported(recordType, progress, id, finished);
    });
  });
}

void PLCheckHouseHomeViewController::progressReported(std::int64_t recordType,
                                                      std::uint64_t progress, const std::string& id,
                                                      bool finished) {
  auto manager = infoListDSManager();
  auto& operations = manager->operateDictionary();
  std::string kind;
  // The kind is copied out before the entry is erased below, because the redraw at the end still
  // needs it.
  if (auto it = operations.find(id); it != operations.end()) kind = it->second;
  if (finished) {
    operations.erase(id);
    // Finishing below 100 removes the operation but leaves the flags alone, so a transfer that
    // stopped at 60 is not marked as done.
    if (progress == 100) {
      for (const auto& row : localListOfRecordType(recordType)) {
        if (row->batchBuildingId != id) continue;
        row->setUpFlag(4);
        row->last_modified_time = nowMilliseconds();
        break;
      }
      // The drawn rows can be other objects than the local ones: after a merge they come from the
      // server's answer, while the local list keeps the stored rows. Both have to get the flag.
      for (const auto& group : listView_->batchArray)
        for (const auto& row : group)
          if (row->batchBuildingId == id) row->setUpFlag(4);
    }
  }
  // Handed over before the redraw so that the list draws with the current queue. A building
  // without a recorded kind is drawn as kind "3".
  listView_->waitingArray = manager->waitingList();
  listView_->reloadDataWithbatchBuildingID(id, progress, kind.empty() ? "3" : kind, finished);
}

// ---- requests ----

void PLCheckHouseHomeViewController::requestBatchInfoWithType(int64_t houseType, bool animation) {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  if (animation) {
    PLLoading::showLoadingHUD(std::string(), 1);
    indicatorShown_ = true;
  }
  // Takes the next number, which the answer must still match. If a refresh starts request 2 while
  // request 1 is running, answer 1 finds 1 against 2 and is dropped, and answer 2 also removes the
  // indicator that request 1 put up.
  const std::uint64_t request = ++listRequest_;
  auto body = PLHouseRequestModel::model();
  // Kinds 1 and 2 ask for record types 3 and 1, everything else for 2.
  body->recordType = houseType == 1 ? "3" : houseType == 2 ? "1" : "2";
  std::weak_ptr<PLCheckHouseHomeViewController> weak = weakSelf<PLCheckHouseHomeViewController>();
  // Only the newest request's answer counts; it also takes down an indicator shown earlier.
  auto current = [weak, request]() -> std::shared_ptr<PLCheckHouseHomeViewController> {
    auto self = weak.lock();
    if (!self || request != self->listRequest_) return nullptr;
    if (self->indicatorShown_) {
      PLLoading::dismissLoadingHUD();
      self->indicatorShown_ = false;
    }
    if (auto* header = self->listView_->tableView()->mj_header(); header && header->isRefreshing())
      header->endRefreshing();
    return self;
  };
  handle()->fetchHouseHiBatchInfoDataByModel(
      body,
      [current](const os::Value& result) {
        auto self = current();
        if (!self) return;
        auto rows = serverRowsOf(result);
        // A result without "buildingList" changes nothing, whereas an empty list is merged like
        // any other and so counts as the server having dropped the shown rows.
        if (rows) self->mergeServerList(std::move(*rows));
      },
      [current](const std::optional<std::string>& message) {
        auto self = current();
        if (!self) return;
        self->button_->setEnabled(true);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLCheckHouseHomeViewController::mergeServerList(Rows rows) {
  // The merge needs the old shown list for comparison, so it runs before dealBatchInfoData
  // replaces that list. The control is present because requestBatchInfoWithType ensured it before
  // asking.
  mergeServerRows(rows, shownList(), localList(), *infoListDSManager()->control());
  dealBatchInfoData(rows, houseType_);
}

void PLCheckHouseHomeViewController::mergeServerRows(const Rows& rows, const Rows& shown,
                                                     Rows& local, PLInfoListControl& control) {
  PLArray::upItemsFlagFromItems(rows, shown);
  // On a first load the local list then holds the same objects as `rows`, so each row with an id
  // finds itself or an equal id below; its flag stays and a time of 0 becomes the current time.
  if (local.empty()) local = rows;
  control.complementTable(kPLInfoListTable, shown, rows);
  for (const auto& row : rows) {
    for (const auto& stored : local) {
      // A stored row without an id is skipped first, since two missing ids would otherwise compare
      // equal and pass on a foreign flag.
      if (!stored->batchBuildingId || stored->batchBuildingId != row->batchBuildingId) continue;
      row->setUpFlag(stored->upFlag());
      row->last_modified_time =
          stored->last_modified_time != 0 ? stored->last_modified_time : nowMilliseconds();
      // The first stored row with the id decides. A row without a match keeps the flag and time it
      // came with.
      break;
    }
    // Saved after the carry-over, so the table receives the stored flag and time and not those of
    // the fresh server row.
    control.updateObjByBatchBuildingId(row, kPLInfoListTable);
  }
}
