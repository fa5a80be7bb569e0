/*
 * Shows the list of batches with a stage filter, starts downloads and uploads for one batch or for
 * all, and draws the progress of their tasks. Rows come first from the local database, then from
 * the server; mergeServerList carries local flags and times over to the server's rows, stores them
 * and shows them. batchArray_ is what the table shows, deliveryList_ what goes to the task
 * manager, localDeliveryList_ the source of the local flags. Task reports arrive through the
 * callback set in refreshInfoList and are kept in fields that cellForRowAtIndexPath reads. The
 * members have no lock and belong to the main thread.
 */
#include "inspection/acceptance/PLTaskViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"
#include "inspection/acceptance/batches/PLTaskTableViewCell.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/cka/PLBatchControl.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

os::RegisterClass<PLTaskViewController> PLTaskViewControllerRegistration("PLTaskViewController");

constexpr const char* kNoNetwork = "网络异常，请检查网络！";
constexpr double kRowHeight = 130;

std::uint64_t nowMilliseconds() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

std::string day(std::uint64_t milliseconds, const char* format) {
  return PLString::timeWithTimeIntervalString(std::to_string(milliseconds), format);
}

// Works by exclusion: flags 1, 0x100 and 0x101 mean not downloaded, and every other value, 0
// included, counts as downloaded.
bool downloaded(std::int64_t flag) {
  return flag != 1 && flag != 0x100 && flag != 0x101;
}

// The stage filter's rows: 不限, 初验, 复验, 备忘.
bool inStage(int64_t row, const std::optional<std::string>& status) {
  // A row without a status equals none of the codes, so it shows up only under 不限, the default
  // case.
  switch (row) {
    case 1:
      return status == "CBZT03" || status == "CBZT04";
    case 2:
      return status == "CBZT02";
    case 3:
      return status == "CBZT05" || status == "CBZT06";
    default:
      return true;
  }
}

}  // namespace

PLTaskViewController::PLTaskViewController() = default;

PLTaskViewController::~PLTaskViewController() {
  if (menu_) menu_->close();
  // Only what waits is dropped: a running task ends on its own, neither cut off nor reported
  // failed by leaving the list.
  if (infoListDSManager_) infoListDSManager_->emptyWaitingList();
}

// ---- state ----

std::shared_ptr<PLUIInfoListDSManager> PLTaskViewController::infoListDSManager() {
  OS_ASSERT_MAIN_THREAD();
  if (!infoListDSManager_) infoListDSManager_ = PLUIInfoListDSManager::model();
  return infoListDSManager_;
}

// Does nothing once a control is set, so it can be called before each use. Code that uses
// infoListDSManager()->control() without a null test, mergeServerList included, depends on an
// earlier call.
void PLTaskViewController::ensureControl() {
  auto manager = infoListDSManager();
  if (manager->control()) return;
  auto control = PLUIInfoListControl::modelControl();
  control->initWithType(4);
  manager->setControl(control);
}

std::shared_ptr<PLUIHandle> PLTaskViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

std::shared_ptr<ui::TableView> PLTaskViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(kRowHeight);
  // Must be registered before the first reload: cellForRowAtIndexPath dequeues by this identifier
  // and casts the result to PLTaskTableViewCell without a check.
  tableView_->registerClass(PLTaskTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLTaskTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLTaskViewController>());
  tableView_->setDelegate(weakSelf<PLTaskViewController>());
  return tableView_;
}

std::shared_ptr<ui::View> PLTaskViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  const double width = screen.width();
  const double height = screen.height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  // The image's centre lies 50 points above the middle. On an 812-point screen the height is 692,
  // so the image starts at 346 - 50 - 57.5 = 238.5 and the label right below it at 353.5.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_batch"));
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText("暂无批次信息");
  label->setFrame(ui::Rect((width - 200) / 2 + 16, imageTop + 115, 200 - 32, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

bool PLTaskViewController::reachable() {
  return os::ReachabilityMonitor::shared().networkReachabilityStatus() !=
         os::NetworkReachabilityStatus::NotReachable;
}

// ---- building the view ----

void PLTaskViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The menu, the button and the refresh header are kept by this controller and hold these
  // closures; a strong capture would be a cycle that never frees it.
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();

  menu_ = std::make_shared<ui::DropDownMenu>(ui::Rect(0, 0, 200, 40));
  menu_->cornerRadius = 0;
  menu_->maxWidthRatio = 0.8;
  menu_->selectedTextColor = ui::Color::black();
  menu_->optionFont = PLFontNamed("PingFangSC-Regular", 20);
  menu_->titleFont = PLFontNamed("PingFangSC-Semibold", 18);
  menu_->optionHeight = 40;
  menu_->showsCheckMark = false;
  menu_->closesOnSelect = true;
  ui::DropDownMenuSection stage;
  stage.title = "全部";
  stage.arrowImage = "pl_home_house_room_change_user_arrow";
  stage.selectedArrowImage = "pl_home_house_room_change_user_arrow";
  // The order is a contract with inStage, which gets the index of the chosen row: 0 is 不限, 3 is
  // 备忘.
  stage.options = {"不限", "初验", "复验", "备忘"};
  menu_->setSections({stage});
  menu_->setDidSelect([weak](int64_t, int64_t row) {
    if (auto self = weak.lock()) self->filterByStage(row);
  });
  navigationItem().setTitleView(menu_);

  button_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  button_->setImage(ui::Image::named("house_topmore"));
  button_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->poperViewShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button_));

  auto table = tableView();
  table->setFrame(plView()->bounds());
  table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  table->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->tableViewRefreshAction();
  }));
  plView()->addSubview(table);

  // The stored rows fill the table while the server's answer is still under way.
  refreshInfoList();
  getLocalBatchDataFromDB();
  requestBatchInfoWithAnimation(false);
}

void PLTaskViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Runs on each return to the list too, for example from a batch's details. On the first
  // appearance it sends a second request right after viewDidLoad's; listRequest_ lets only the
  // later answer count.
  tableViewRefreshAction();
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLTaskViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (menu_) menu_->close();
}

// ---- reactions ----

void PLTaskViewController::tableViewRefreshAction() {
  OS_ASSERT_MAIN_THREAD();
  requestBatchInfoWithAnimation(false);
  // The server's answer will replace batchArray_ with the unfiltered list, so the menu's choice is
  // reset along with it.
  if (menu_) menu_->reset();
}

void PLTaskViewController::touchTask(const std::shared_ptr<PLUIBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  if (!reachable()) {
    PLToast::shareInstance().showMessage(kNoNetwork);
    return;
  }
  auto manager = infoListDSManager();
  manager->setLocalList(deliveryList_);
  manager->touchTaskWithBatchBuildingId(model->batchID.value_or(""));
}

void PLTaskViewController::btnBackViewTap(const std::string& batchBuildingId) {
  OS_ASSERT_MAIN_THREAD();
  // A tap brings just an ID, since the list may have been replaced after the cell was drawn. The
  // row is looked up in the list as shown now; if it is gone, the tap does nothing.
  if (auto row = PLArray::filterByBatchID(batchArray_, batchBuildingId)) touchTask(row);
}

void PLTaskViewController::poperViewShow() {
  OS_ASSERT_MAIN_THREAD();
  if (menu_) menu_->close();
  poper_ = PLHouseAllUpDownPoperView::popoverView({"全部下载", "全部同步上传"},
                                                  {"house_alldownload", "house_allupdate"});
  const double screenWidth = ui::Screen::main().bounds().width();
  ui::Point origin{screenWidth - 15 - PLHouseAllUpDownPoperView::kWidth, 0};
  if (auto window = ui::Application::shared().keyWindowPtr()) {
    const ui::Rect bar = button_->convertRectTo(button_->bounds(), window.get());
    origin.y = bar.maxY() + 10;
  }
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();
  poper_->showToPoint(origin, [weak](int64_t row) {
    auto self = weak.lock();
    if (!self) return;
    if (!reachable()) {
      PLToast::shareInstance().showMessage(kNoNetwork);
      return;
    }
    auto manager = self->infoListDSManager();
    if (row == 0) {
      if (manager->allNeedDownLoadCountWithBatchArray(self->deliveryList_) == 0) {
        PLToast::shareInstance().showMessage("暂无需要下载的数据");
        return;
      }
      manager->setLocalList(self->deliveryList_);
      manager->downLoadAllIfNeedWithType(0, self->deliveryList_);
    } else {
      if (manager->allNeedUpLoadCountWithBatchArray(self->deliveryList_) == 0) {
        PLToast::shareInstance().showMessage("暂无需要上传的数据");
        return;
      }
      manager->setLocalList(self->deliveryList_);
      manager->upLoadAllIfNeedWithType(0, self->deliveryList_);
    }
  });
}

void PLTaskViewController::houseTableViewDidSelectWithModel(
    const std::shared_ptr<PLUIBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  auto& session = PLSingleton::shareInstance();
  // The details screen is built without arguments, so the row and its control are put into the
  // session before the push.
  session.setCurrentUIInfoModel(model);
  auto control = PLBatchControl::modelControl();
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();
  std::weak_ptr<PLUIBaseInfoModel> weakRow = model;
  // The session is given the control and the control this closure, so weak references keep it from
  // holding the list or the row alive.
  control->setShouldUpdateToServer([weak, weakRow](bool changed) {
    auto self = weak.lock();
    auto row = weakRow.lock();
    if (!changed || !self || !row) return;
    // Flag 2 makes the row offer 上传. It has to be saved before the reload, which reads the rows
    // back from the database and would otherwise bring the old flag.
    row->setUpFlag(2);
    self->ensureControl();
    self->infoListDSManager()->control()->saveUIBatchBuildingModel(row, kPLUIInfoListTable);
    self->getLocalBatchDataFromDB();
  });
  session.setBatchControl(control);
  if (auto* nav = navigationController())
    nav->pushViewController(std::make_shared<PLBatchDetailsViewController>(), true);
  // A token of an earlier signing must not sign in this batch.
  PLUtilities::deleteItem(kSmsTokenItem);
}

void PLTaskViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  auto& session = PLSingleton::shareInstance();
  session.setBatchControl(nullptr);
  session.setCurrentUIInfoModel(nullptr);
}

// Filters the stored rows, not batchArray_, which may already be filtered: going from 初验 to 复验
// would otherwise find nothing. deliveryList_ is left alone, so the bulk actions still cover all
// stages.
void PLTaskViewController::filterByStage(int64_t row) {
  ensureControl();
  auto control = std::static_pointer_cast<PLUIInfoListControl>(infoListDSManager()->control());
  Rows shown;
  // `shown` is used right after the call, so the query must run its callback before it returns.
  control->queryFromDB([&](const Rows& rows) {
    for (const auto& r : rows)
      if (r->is_deleted != 1 && inStage(row, r->status)) shown.push_back(r);
  });
  batchArray_ = shown;
  tableView()->reloadData();
}

// ---- the lists ----

void PLTaskViewController::getLocalBatchDataFromDB() {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  auto control = std::static_pointer_cast<PLUIInfoListControl>(infoListDSManager()->control());
  control->queryFromDB([&](const Rows& rows) {
    // An empty answer leaves both lists as they are, so rows already in memory are shown again.
    if (rows.empty()) return;
    Rows live;
    for (const auto& r : rows)
      if (r->is_deleted != 1) live.push_back(r);
    // Deleted rows are left out of the list on show but stay in localDeliveryList_, where
    // mergeServerList can still find their flags.
    deliveryList_ = live;
    localDeliveryList_ = rows;
  });
  dealBatchInfoData(deliveryList_);
}

void PLTaskViewController::dealBatchInfoData(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  // `rows` can be deliveryList_ itself, as in getLocalBatchDataFromDB, so it must be read before
  // deliveryList_ is assigned. Both lists end up equal, which undoes a stage filter.
  batchArray_ = PLArray::filterWithUIDataArray(rows, rows);
  deliveryList_ = batchArray_;
  tableView()->reloadData();
}

void PLTaskViewController::refreshInfoList() {
  OS_ASSERT_MAIN_THREAD();
  auto manager = infoListDSManager();
  if (manager->infoListChangedCallback()) return;
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();
  manager->setInfoListChangedCallback([weak](std::uint64_t progress, const std::string& batchID,
                                             bool finished) {
    // The report may come from another thread, while the accessors and the table need the main
    // one. The values are copied in, as the reference to batchID need not outlive the call.
    os::MainQueue::async([weak, progress, batchID, finished] {
      auto self = weak.lock();
      if (!self) return;
      auto manager = self->infoListDSManager();
      auto& operations = manager->operateDictionary();
      std::string kind;
      // Has to be read before the entry is erased below. Without an entry the kind falls back to
      // "3", which the cell words as 更新.
      if (auto it = operations.find(batchID); it != operations.end()) kind = it->second;
      if (finished) {
        operations.erase(batchID);
        Rows copy = self->deliveryList_;
        // Only a task that ended at 100 marks its row 4 and gives it a new time; one that ended
        // earlier leaves both as they were.
        if (progress == 100) {
          for (const auto& row : copy) {
            if (row->batchID != batchID) continue;
            row->setUpFlag(4);
            row->last_modified_time = nowMilliseconds();
          }
        }
        self->localDeliveryList_ = copy;
        if (progress == 100) {
          // After filterByStage the table holds rows from a separate query, which need not be the
          // objects in deliveryList_, so they are marked as well.
          for (const auto& row : self->batchArray_) {
            if (row->batchID != batchID) continue;
            row->setUpFlag(4);
            row->last_modified_time = nowMilliseconds();
          }
        }
      }
      self->waitingArray_ = manager->waitingList();
      self->reloadDataWithbatchBuildingID(batchID, progress, kind.empty() ? "3" : kind, finished);
    });
  });
}

void PLTaskViewController::reloadDataWithbatchBuildingID(const std::string& batchID,
                                                         std::uint64_t progress,
                                                         const std::string& operateType,
                                                         bool finished) {
  OS_ASSERT_MAIN_THREAD();
  refreshID_ = batchID;
  progress_ = progress;
  isfinished_ = finished;
  operationType_ = operateType;
  tableView()->reloadData();
  // Builds the visible cells at once, so that they read these fields before the next report
  // overwrites them.
  tableView()->layoutIfNeeded();
}

int64_t PLTaskViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(batchArray_.size());
}

// Cells are reused, so each look is set in full, hidden parts included. The plain look from the
// row's flag comes first; a waiting or reported task then writes over parts of it.
std::shared_ptr<ui::TableViewCell> PLTaskViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLTaskTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLTaskTableViewCell::kIdentifier, indexPath));
  const auto& row = batchArray_[static_cast<size_t>(indexPath.row)];
  const std::int64_t flag = row->upFlag();

  auto style = [&](bool isDownloaded, const std::string& action) {
    auto& back = cell->backImageView();
    back.setImage(ui::Image::named(isDownloaded ? "house_updata_gn" : "house_upload_be"));
    back.layer().setShadowColor(PLColorFromHex(std::string(isDownloaded ? "#0DCCAE" : "#4EACF4")));
    cell->btnLabel().setText(action);
    cell->btnImgView().setImage(ui::Image::named(isDownloaded ? "house_update" : "house_download"));
    cell->upDateLab().setHidden(!isDownloaded);
    cell->upDateLab().setText(
        os::format("更新时间：%@", day(row->last_modified_time, "yyyy-MM-dd HH:mm:ss").c_str()));
    cell->setBatchTitleTop(isDownloaded ? 18 : 26);
  };
  const bool isDownloaded = downloaded(flag);
  // Not downloaded gives 下载; a downloaded row gives 上传 for flag 2 and 更新 for any other, such as 4.
  style(isDownloaded, !isDownloaded ? "下载" : flag == 2 ? "上传" : "更新");

  cell->propertyLabel().setText(row->name && !row->name->empty() ? *row->name : "无");
  cell->propertyLabel().setTextColor(ui::Color::black());
  const bool initial =
      row->status == "CBZT01" || row->status == "CBZT03" || row->status == "CBZT04";
  cell->timeLabel().setText(
      initial ? os::format("初验日期：%@", day(row->first_check_date, "yyyy-MM-dd").c_str())
              : os::format("复验日期：%@", day(row->second_date, "yyyy-MM-dd").c_str()));
  cell->secondDateLab().setText(
      os::format("交付日期：%@", day(row->delivery_date, "yyyy-MM-dd").c_str()));

  // Progress of this batch's task.
  const std::string id = std::to_string(row->ID);
  // A cell not yet laid out can have a width of 0; the table's width less 24 then stands in, 351
  // for a table of 375.
  const double width = cell->backImageView().frame().width() > 0
                           ? cell->backImageView().frame().width()
                           : tableView.bounds().width() - 24;
  auto& back = cell->backImageView();
  if (std::find(waitingArray_.begin(), waitingArray_.end(), id) != waitingArray_.end()) {
    back.layer().setShadowOpacity(0);
    cell->progressView().setHidden(false);
    cell->setProgressViewWidth(width);
    cell->btnLabel().setText("等待");
  } else if (row->batchID && !row->batchID->empty() && *row->batchID == refreshID_) {
    back.layer().setShadowOpacity(0);
    cell->progressView().setHidden(false);
    // The overlay covers what is still to do: at 30 percent of a 300-point width it takes 210. The
    // cap at 100 keeps the unsigned subtraction from wrapping round to a huge number.
    cell->setProgressViewWidth(
        width * static_cast<double>(100 - std::min<std::uint64_t>(progress_, 100)) / 100);
    cell->btnLabel().setText(os::format("%ld%%", static_cast<long>(progress_)));
    if (isfinished_) {
      back.layer().setShadowOpacity(0.18);
      if (progress_ == 100) {
        style(true, "更新");
        cell->propertyLabel().setTextColor(PLColorFromHex(std::string("#000000")));
        // Later reloads then draw this row from its flag alone. The overlay needs no hiding here,
        // its width being 0 at 100.
        refreshID_.clear();
      } else {
        // A task that ended short of 100 offers its own action again. refreshID_ stays, so reloads
        // come back here until another report arrives.
        cell->setProgressViewWidth(0);
        cell->progressView().setHidden(true);
        cell->btnLabel().setText(operationType_ == "1"   ? "下载"
                                 : operationType_ == "2" ? "上传"
                                                         : "更新");
      }
    }
  } else {
    back.layer().setShadowOpacity(0.18);
    cell->progressView().setHidden(true);
  }

  back.batchBuildingId = row->batchID.value_or("");
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();
  cell->onBackTap = [weak](const std::string& batchBuildingId) {
    if (auto self = weak.lock()) self->btnBackViewTap(batchBuildingId);
  };
  return cell;
}

void PLTaskViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(batchArray_.size())) return;
  const auto row = batchArray_[static_cast<size_t>(indexPath.row)];
  // Details open only for flags 2 and 4; selecting any other row does nothing.
  if (row->upFlag() == 2 || row->upFlag() == 4) houseTableViewDidSelectWithModel(row);
}

std::shared_ptr<ui::View> PLTaskViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  // The empty notice is the table's footer, so the pull-to-refresh header stays in reach. The
  // height below tests the same condition, and the two must agree.
  return batchArray_.empty() ? noDataView() : nullptr;
}

std::optional<double> PLTaskViewController::heightForFooterInSection(ui::TableView&, int64_t) {
  return batchArray_.empty() ? noDataView()->frame().height() : 0.0;
}

// ---- requests ----

void PLTaskViewController::requestBatchInfoWithAnimation(bool) {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  // Each request takes the next number and an answer with an older one is dropped, so a slow early
  // answer cannot overwrite a later one. With requests 1 and 2 out, answer 1 is ignored whether it
  // comes first or last.
  const std::uint64_t request = ++listRequest_;
  std::weak_ptr<PLTaskViewController> weak = weakSelf<PLTaskViewController>();
  auto endRefreshing = [](PLTaskViewController& self) {
    if (auto* header = self.tableView()->mj_header(); header && header->isRefreshing())
      header->endRefreshing();
  };
  handle()->fetchCkaBatchInfoDataByModel(
      PLUIRequestModel::model(),
      [weak, request, endRefreshing](const os::Value& result) {
        auto self = weak.lock();
        if (!self || request != self->listRequest_) return;
        endRefreshing(*self);
        auto rows = PLUIHandle::batchRowsOf(result);
        if (!rows) return;
        self->mergeServerList(std::move(*rows));
      },
      [weak, request, endRefreshing](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || request != self->listRequest_) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
        endRefreshing(*self);
      });
}

void PLTaskViewController::mergeServerList(Rows server) {
  // Highest ID first: 7, 9, 8 becomes 9, 8, 7.
  std::stable_sort(server.begin(), server.end(),
                   [](const auto& a, const auto& b) { return a->ID > b->ID; });
  PLArray::upUIItemsFlagFromItems(server, deliveryList_);
  if (localDeliveryList_.empty()) localDeliveryList_ = server;
  PLArray::upUIItemsInfoFromItems(server, deliveryList_);
  if (localDeliveryList_.empty()) localDeliveryList_ = server;
  auto control = infoListDSManager()->control();
  control->complementUITable(kPLUIInfoListTable, deliveryList_, server);
  for (const auto& row : server) {
    for (const auto& local : localDeliveryList_) {
      if (local->ID != row->ID) continue;
      // The local flag wins, so a batch with changes not yet uploaded keeps its 2 and still offers
      // 上传. A local time of 0 is replaced by the current one.
      row->setUpFlag(local->upFlag());
      row->last_modified_time =
          local->last_modified_time != 0 ? local->last_modified_time : nowMilliseconds();
      break;
    }
    // Comes after flag and time are carried over, so that the row handed to the database has the
    // local values.
    control->updateObjByBatchID(row, kPLUIInfoListTable);
  }
  dealBatchInfoData(server);
}
