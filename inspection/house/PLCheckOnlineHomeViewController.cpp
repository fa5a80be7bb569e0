/*
 * Lists the remote-inspection buildings of one record type, starts their downloads and uploads,
 * and opens a chosen building. Rows are read from the local database first and then merged with
 * the server's answer; both paths end in dealBatchInfoData, which sets the displayed groups and
 * the flat list together. The sync manager does the transfers and reports through two callbacks,
 * which hop to the main queue before touching the list or the pop-up. A material upload ends with
 * two reports, and materialEnded_ ties the second to the first. ensureControl has to run before
 * the manager's database control is used.
 */
#include "inspection/house/PLCheckOnlineHomeViewController.h"

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLCheckOnlineBuildingViewController.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImpactFeedbackGenerator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

os::RegisterClass<PLCheckOnlineHomeViewController> PLCheckOnlineHomeViewControllerRegistration(
    "PLCheckOnlineHomeViewController");

constexpr const char* kOnlineListNoNetwork = "网络异常，请检查网络！";

// Scaled before the cast, so the fraction of a second survives: a reading of 12.5 becomes 12500,
// not 12000.
std::uint64_t onlineListNow() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

// Only NotReachable blocks a task; every other status lets it through.
bool onlineListReachable() {
  return os::ReachabilityMonitor::shared().networkReachabilityStatus() !=
         os::NetworkReachabilityStatus::NotReachable;
}

}  // namespace

PLCheckOnlineHomeViewController::PLCheckOnlineHomeViewController() = default;

PLCheckOnlineHomeViewController::~PLCheckOnlineHomeViewController() {
  // Leaving the screen stops the upload, as its pop-up says.
  if (infoListDSManager_) infoListDSManager_->clear();
}

// Created on first use and then kept. The report callbacks are set on this one instance, so a
// replacement would stay silent until they were set again.
std::shared_ptr<PLInfoListDSManager> PLCheckOnlineHomeViewController::infoListDSManager() {
  if (!infoListDSManager_) infoListDSManager_ = PLInfoListDSManager::model();
  return infoListDSManager_;
}

// Gives the manager its database control once; later calls return early, so each entry point can
// call it. The control gets its type before the manager sees it.
void PLCheckOnlineHomeViewController::ensureControl() {
  auto manager = infoListDSManager();
  if (manager->control()) return;
  auto control = PLInfoListControl::modelControl();
  control->initWithType(3);
  manager->setControl(control);
}

std::shared_ptr<PLHouseHandle> PLCheckOnlineHomeViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLHouseHandle>();
  return handle_;
}

// Built on first use and reused for each upload, so the text and progress of the last run stay in
// it until the next report overwrites them.
const std::shared_ptr<PLUploadingPopView>& PLCheckOnlineHomeViewController::uploadingPopView() {
  if (uploadingPopView_) return uploadingPopView_;
  uploadingPopView_ = std::make_shared<PLUploadingPopView>(ui::Rect(0, 0, 280, 330));
  uploadingPopView_->setTitle("拼命上传中，请耐心等待");
  uploadingPopView_->setMessage("离开当前页面将会终止上传");
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  // The block is stored in a view this controller owns, so it must not hold the controller
  // strongly.
  uploadingPopView_->cancelPressBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->presenter_) self->presenter_->dismiss(0);
    // Lowered so that a later upload's first report opens the pop-up again.
    self->isLoadingViewShowing_ = false;
    self->listView_->isfinished = true;
    // The manager is emptied first, then the list's own copy of the waiting buildings, and only
    // then is the table redrawn, so it is not drawn from the old copy.
    self->infoListDSManager()->clear();
    self->listView_->waitingArray.clear();
    self->listView_->tableView()->reloadData();
    PLToast::shareInstance().showMessage("上传已取消，请稍后重新上传");
  };
  return uploadingPopView_;
}

// ---- building the view ----

void PLCheckOnlineHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The two loads below draw into listView_, so the views come first. The database read goes
  // before the request, so stored rows show while the server answers and the merge has the local
  // list to compare with.
  setupUI();
  getLocalBatchDataFromDB();
  requestBatchInfoWithAnimation(false);
}

void PLCheckOnlineHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Brings the bar back when the screen shown before had hidden it.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLCheckOnlineHomeViewController::setupUI() {
  initBarButtonWithTitle(title());
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  button_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  button_->setImage(ui::Image::named("house_topmore"));
  button_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->poperViewShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button_));

  listDelegate_ = std::make_shared<PLHouseHomeTableViewDelegate>();
  listDelegate_->houseTableViewDidSelectWithModel = [weak](const auto& model) {
    if (auto self = weak.lock()) self->houseTableViewDidSelectWithModel(model);
  };
  listDelegate_->touchTask = [weak](const auto& model) {
    if (auto self = weak.lock()) self->touchTask(model);
  };
  // A pull asks for no loading indicator, since the refresh header already shows one; the answer
  // ends the header.
  listDelegate_->tableViewRefreshActionWithViewType = [weak](int64_t, int64_t) {
    if (auto self = weak.lock()) self->requestBatchInfoWithAnimation(false);
  };
  auto content = plView();
  listView_ = std::make_shared<PLHouseHomeTableView>(content->bounds());
  listView_->delegate = listDelegate_;
  listView_->type = houseType_ == 3 ? 0 : 1;
  listView_->viewType = 0;
  listView_->setupUI();
  content->addSubview(listView_);
  listView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
  // Comes last because the reports it subscribes to draw into listView_.
  refreshInfoList();
}

// ---- reactions ----

void PLCheckOnlineHomeViewController::poperViewShow(const ui::View* sender) {
  OS_ASSERT_MAIN_THREAD();
  poper_ = PLHouseAllUpDownPoperView::popoverView({"全部下载", "全部同步上传"},
                                                  {"house_alldownload", "house_allupdate"});
  const double screenWidth = ui::Screen::main().bounds().width();
  // The menu starts 175 points from the right edge: x is 215 on a screen 390 wide. Without a key
  // window y stays 0.
  ui::Point origin{screenWidth - 175, 0};
  if (auto window = ui::Application::shared().keyWindowPtr()) {
    const ui::View* anchor = sender ? sender : button_.get();
    // The button sits in the navigation bar, so its bounds are converted to window coordinates. A
    // lower edge at 88 puts the menu at 98.
    const ui::Rect bar = anchor->convertRectTo(anchor->bounds(), window.get());
    origin.y = bar.maxY() + 10;
  }
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  poper_->showToPoint(origin, [weak](int64_t row) {
    auto self = weak.lock();
    if (!self) return;
    // Checked when a row is chosen, as the network may have changed while the menu was open.
    if (!onlineListReachable()) {
      PLToast::shareInstance().showMessage(kOnlineListNoNetwork);
      return;
    }
    self->ensureControl();
    auto manager = self->infoListDSManager();
    // A copy, so the count, the manager's local list and the run all use the same rows even if
    // deliveryList_ is replaced meanwhile.
    const Rows shown = self->deliveryList_;
    // Row 0 is the first title given to the menu, the download; the other row uploads.
    if (row == 0) {
      // Counted before starting, so an empty run ends in a message instead of a start.
      if (manager->allNeedDownLoadCountWithBatchArray(shown) == 0) {
        PLToast::shareInstance().showMessage("暂无需要下载的数据");
        return;
      }
      manager->setLocalList(shown);
      manager->downLoadAllIfNeedWithType(self->houseType_, shown);
    } else {
      if (manager->allNeedUpLoadCountWithBatchArray(shown) == 0) {
        PLToast::shareInstance().showMessage("暂无需要上传的数据");
        return;
      }
      manager->setLocalList(shown);
      manager->upLoadAllIfNeedWithType(self->houseType_, shown);
    }
  });
}

void PLCheckOnlineHomeViewController::touchTask(const std::shared_ptr<PLBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  if (!onlineListReachable()) {
    PLToast::shareInstance().showMessage(kOnlineListNoNetwork);
    return;
  }
  ensureControl();
  auto manager = infoListDSManager();
  // The manager gets the current rows before it is told which building to work on. A row without
  // an id is passed as an empty string.
  manager->setLocalList(deliveryList_);
  manager->touchTaskWithBatchBuildingId(model->batchBuildingId.value_or(""));
}

// The building screen reads both the chosen row and the control from the session in its
// viewDidLoad, so both are stored before the push.
void PLCheckOnlineHomeViewController::houseTableViewDidSelectWithModel(
    const std::shared_ptr<PLBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  auto& session = PLSingleton::shareInstance();
  session.setCurrentInfoModel(model);
  auto control = PLBuildingControl::modelControl();
  session.setTheBuildingControl(control);
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  // The callbacks live in the control, which the session holds after this method ends. Weak
  // pointers keep them from holding the screen or the row; once either is gone they do nothing.
  std::weak_ptr<PLBaseInfoModel> weakRow = model;
  // Sets the flag, saves the row, then reads the list again. Saving has to come before reading, or
  // the old flag would come back from the database.
  auto store = [weak, weakRow](std::int64_t flag) {
    auto self = weak.lock();
    auto row = weakRow.lock();
    if (!self || !row) return;
    row->setUpFlag(flag);
    self->ensureControl();
    self->infoListDSManager()->control()->saveBatchBuildingModel(row, kPLInfoListTable);
    self->getLocalBatchDataFromDB();
  };
  control->setShouldUpdateToServer([store](bool changed) {
    if (changed) store(2);
  });
  // Flag 4 is also what markSent sets after a complete upload.
  control->setShouldUpdateFromServer([store](bool accepted) {
    if (accepted) store(4);
  });
  if (auto* nav = navigationController())
    nav->pushViewController(std::make_shared<PLCheckOnlineBuildingViewController>(), true);
}

// ---- the upload pop-up ----

void PLCheckOnlineHomeViewController::showUploadingView() {
  OS_ASSERT_MAIN_THREAD();
  presenter_ = ui::PopupPresenter::make(uploadingPopView());
  // A tap beside the pop-up must not hide a running upload; leaving it goes through the cancel
  // block, which also stops the manager.
  presenter_->dismissOnMaskTouched = false;
  presenter_->show(nullptr, 0);
  isLoadingViewShowing_ = true;
}

// Closes the pop-up half a second late. The showing flag stays up until then, so a report arriving
// in between does not open a second one.
void PLCheckOnlineHomeViewController::dismissUploadingView() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  os::MainQueue::after(kDismissDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    ui::ImpactFeedbackGenerator(ui::ImpactFeedbackStyle::Medium).impactOccurred();
    if (self->presenter_) self->presenter_->dismiss(0);
    self->isLoadingViewShowing_ = false;
  });
}

// ---- the lists ----

void PLCheckOnlineHomeViewController::getLocalBatchDataFromDB() {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  // The lists are filled through references and read right after the call, so this counts on the
  // query calling back before it returns.
  infoListDSManager()->control()->queryFromDB([&](const Rows& rows) {
    // An empty result keeps the rows already shown.
    if (rows.empty()) return;
    deliveryList_.clear();
    localDeliveryList_.clear();
    for (const auto& row : rows) {
      if (!row || row->isRemoteInspection != 1 || row->recordType != houseType_) continue;
      // Deleted rows stay in the local list, so the merge with the server still sees them; only
      // the displayed list leaves them out.
      localDeliveryList_.push_back(row);
      if (row->is_deleted != 1) deliveryList_.push_back(row);
    }
  });
  dealBatchInfoData(deliveryList_);
}

// Groups the rows and flattens the groups again, so deliveryList_ has the order on screen: groups
// {a, b} and {c} give a, b, c.
void PLCheckOnlineHomeViewController::dealBatchInfoData(const Rows& rows) {
  const auto groups = PLArray::filterWithDataArray(rows, rows);
  // Built apart, because rows can be deliveryList_ itself, as it is on the database path.
  Rows flat;
  for (const auto& group : groups) flat.insert(flat.end(), group.begin(), group.end());
  deliveryList_ = flat;
  listView_->batchArray = groups;
  listView_->tableView()->reloadData();
}

// Falls back to "3" for a missing or empty entry. It looks up with find, so asking does not add an
// entry to the manager's dictionary.
std::string PLCheckOnlineHomeViewController::operationOf(const std::string& id) {
  auto& operations = infoListDSManager()->operateDictionary();
  auto it = operations.find(id);
  return it == operations.end() || it->second.empty() ? "3" : it->second;
}

// Marks the building in the local list and in the displayed groups, because after a server merge
// the two can hold different objects for one id. No save is made here.
void PLCheckOnlineHomeViewController::markSent(const std::string& id) {
  for (const auto& row : localDeliveryList_)
    if (row->batchBuildingId == id) {
      row->setUpFlag(4);
      row->last_modified_time = onlineListNow();
    }
  for (const auto& group : listView_->batchArray)
    for (const auto& row : group)
      if (row->batchBuildingId == id) row->setUpFlag(4);
}

void PLCheckOnlineHomeViewController::refreshInfoList() {
  auto manager = infoListDSManager();
  // One registration is enough, so a second call leaves the existing callbacks in place.
  if (manager->infoListChangedCallback()) return;
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  manager->setInfoListChangedCallback(
      [weak](std::int64_t, std::uint64_t progress, const std::string& id, bool finished) {
        // The handler touches views, so it moves to the main queue. The id is captured by value,
        // since the reference may not outlive this call.
        os::MainQueue::async([weak, progress, id, finished] {
          if (auto self = weak.lock()) self->progressReported(progress, id, finished);
        });
      });
  manager->setMaterialListChangedCallback([weak](std::int64_t, std::int64_t total,
                                                 std::int64_t done, double fraction,
                                                 const std::string& id, bool finished) {
    os::MainQueue::async([weak, total, done, fraction, id, finished] {
      if (auto self = weak.lock()) self->materialReported(total, done, fraction, id, finished);
    });
  });
}

void PLCheckOnlineHomeViewController::progressReported(std::uint64_t progress,
                                                       const std::string& id, bool finished) {
  // Read before the entry is erased below; afterwards it would be the fallback "3".
  const std::string kind = operationOf(id);
  // Erasing both tests and uses up the mark. After a material end for a building, its first
  // finished report finds 1 and stops here; another would find 0 and take the normal path.
  // Unfinished reports leave the mark alone.
  if (finished && materialEnded_.erase(id) > 0) {
    // The run's close after its material report: the row now shows its flag, so a building
    // whose materials did not all go offers the upload again.
    listView_->refreshID.reset();
    listView_->waitingArray = infoListDSManager()->waitingList();
    listView_->tableView()->reloadData();
    return;
  }
  // A run that finishes at 60 gives up its operation but keeps its flag; only 100 marks the
  // building as sent.
  if (finished) {
    infoListDSManager()->operateDictionary().erase(id);
    if (progress == 100) markSent(id);
  }
  listView_->waitingArray = infoListDSManager()->waitingList();
  listView_->reloadDataWithbatchBuildingID(id, progress, kind, finished);
}

void PLCheckOnlineHomeViewController::materialReported(std::int64_t total, std::int64_t done,
                                                       double fraction, const std::string& id,
                                                       bool finished) {
  // A material report is an upload even when the manager has already let go of its operation.
  const std::string known = operationOf(id);
  const std::string kind = known == "3" ? "2" : known;
  // A finished report never opens the pop-up, and the flag keeps the following reports from
  // presenting it again.
  if (!isLoadingViewShowing_ && !finished) showUploadingView();
  // Shows the material in progress, not the number done: 4 of 10 done reads 5/10. The cap keeps 10
  // of 10 from reading 11/10.
  uploadingPopView()->setProgressText(os::format("正在上传%ld/%ld个素材",
                                                 static_cast<long>(std::min(done + 1, total)),
                                                 static_cast<long>(total)));
  uploadingPopView()->setProgress(fraction);
  if (finished) {
    infoListDSManager()->operateDictionary().erase(id);
    // Only an upload that sent every material leaves the building with nothing to send.
    if (done >= total) markSent(id);
    // The run's closing progress report follows. Without this mark, a close at 100 would call
    // markSent even when only 8 of 10 materials went.
    materialEnded_.insert(id);
    dismissUploadingView();
  }
  listView_->waitingArray = infoListDSManager()->waitingList();
  listView_->reloadDataWithbatchBuildingID(id, total, done, kind, finished);
}

// ---- requests ----

void PLCheckOnlineHomeViewController::requestBatchInfoWithAnimation(bool animation) {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  if (animation) {
    PLLoading::showLoadingHUD(std::string(), 1);
    indicatorShown_ = true;
  }
  // Each request takes a new number. When request 2 starts before request 1 has answered, the
  // first answer no longer matches and is dropped.
  const std::uint64_t request = ++listRequest_;
  auto body = PLHouseRequestModel::model();
  body->recordType = std::to_string(houseType_);
  body->isRemoteInspection = 1;
  auto weak = weakSelf<PLCheckOnlineHomeViewController>();
  // Shared by success and failure: null when the screen is gone or a newer request runs, otherwise
  // it ends the waiting signs. An overtaken answer leaves them up for the newer one, which closes
  // them even if it was started without an indicator of its own.
  auto current = [weak, request]() -> std::shared_ptr<PLCheckOnlineHomeViewController> {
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
        // An answer that yields no rows leaves the list as it was.
        if (auto rows = PLCheckHouseHomeViewController::serverRowsOf(result)) {
          // Set on each row because the database read keeps only rows with the value 1.
          for (const auto& row : *rows) row->isRemoteInspection = 1;
          self->mergeServerList(std::move(*rows));
        }
      },
      [current](const std::optional<std::string>& message) {
        if (!current()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Relies on requestBatchInfoWithAnimation having called ensureControl, as the control is
// dereferenced here unchecked. The rows are displayed only after the merge has worked on them.
void PLCheckOnlineHomeViewController::mergeServerList(Rows rows) {
  PLCheckHouseHomeViewController::mergeServerRows(rows, deliveryList_, localDeliveryList_,
                                                  *infoListDSManager()->control());
  dealBatchInfoData(rows);
}
