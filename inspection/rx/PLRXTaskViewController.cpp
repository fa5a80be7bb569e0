/*
 * Lists batches with their buildings and starts the download, update and upload of each building.
 * Rows come from the local table and from the server; both paths end in dealBatchInfoData, which
 * groups them into batchArray_, flattens the groups into deliveryList_ and redraws. Taps on a
 * card's action area go to the sync manager, whose reports return through progressReported and are
 * drawn by buildingCell. The lists share their row objects, so a flag set through one shows in the
 * others. A row's upFlag decides both its look and whether it opens.
 */
#include "inspection/rx/PLRXTaskViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "inspection/rx/PLRXHandle.h"
#include "inspection/rx/PLRXSpaceViewController.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "storage/merge/PLRXDataUploadControl.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

os::RegisterClass<PLRXTaskViewController> PLRXTaskViewControllerRegistration(
    "PLRXTaskViewController");

constexpr const char* kRXTaskNoNetwork = "网络异常，请检查网络！";

std::uint64_t rxTaskNowMilliseconds() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

// These three values make a card offer "下载". Any other flag, 0 included, is drawn as downloaded,
// with "上传" for 2 and "更新" otherwise. Opening a building is stricter: didSelectRowAtIndexPath lets
// just 2 and 4 through.
bool rxTaskNotDownloaded(std::int64_t flag) {
  return flag == 1 || flag == 0x100 || flag == 0x101;
}

// Unset and empty text are shown alike, so a card never has a blank name.
std::string rxTaskOrNone(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : "无";
}

ui::Color rxTaskHex(const char* text) {
  return PLColorFromHex(std::string(text));
}

}  // namespace

PLRXTaskViewController::PLRXTaskViewController() = default;

PLRXTaskViewController::~PLRXTaskViewController() {
  // Only what waits is dropped: a running task ends on its own, neither cut off nor reported
  // failed by leaving the list.
  if (infoListDSManager_) infoListDSManager_->emptyWaitingList();
}

// ---- state ----

std::shared_ptr<PLRXInfoListDSManager> PLRXTaskViewController::infoListDSManager() {
  OS_ASSERT_MAIN_THREAD();
  if (!infoListDSManager_) infoListDSManager_ = PLRXInfoListDSManager::model();
  return infoListDSManager_;
}

// Has to run before manager->control() is used. A control already in place is kept, so callers can
// ask for it repeatedly; mergeServerList relies on the call made when its request was started.
void PLRXTaskViewController::ensureControl() {
  auto manager = infoListDSManager();
  if (manager->control()) return;
  auto control = PLRXInfoListControl::modelControl();
  control->initWithType(5);
  manager->setControl(control);
}

std::shared_ptr<PLRXHandle> PLRXTaskViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLRXHandle>();
  return handle_;
}

std::shared_ptr<ui::TableView> PLRXTaskViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(rxTaskHex("#f5f5f5"));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setEstimatedRowHeight(0);
  tableView_->registerNib(ui::Nib::nibWithName(PLHouseTableViewCell::kIdentifier),
                          PLHouseTableViewCell::kIdentifier);
  tableView_->registerNib(ui::Nib::nibWithName(PLHouseBatchTableViewCell::kIdentifier),
                          PLHouseBatchTableViewCell::kIdentifier);
  // The controller owns the table, so the table is handed weak references back to it.
  tableView_->setDataSource(weakSelf<PLRXTaskViewController>());
  tableView_->setDelegate(weakSelf<PLRXTaskViewController>());
  return tableView_;
}

std::shared_ptr<ui::View> PLRXTaskViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  // The view can still be without a width when this is first called, and the screen's width then
  // stands in. On a 375 by 667 screen the height is 547, the picture starts at 166 and the label
  // at 281.
  const double width = view()->bounds().width() > 0 ? view()->bounds().width() : screen.width();
  const double height = screen.height() - 64 - 56;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  const double imageLeft = (width - 200) / 2;
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_batch"));
  image->setFrame(ui::Rect(imageLeft, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>(ui::Rect(imageLeft + 16, imageTop + 115, 200 - 32, 20));
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText("暂无批次信息");
  noDataView_->addSubview(label);
  return noDataView_;
}

bool PLRXTaskViewController::reachable() {
  // An undetermined state counts as reachable.
  return os::ReachabilityMonitor::shared().networkReachabilityStatus() !=
         os::NetworkReachabilityStatus::NotReachable;
}

// ---- building the view ----

void PLRXTaskViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
  // Fills the lists from the local table, so stored rows can be shown before a server answer
  // arrives and mergeServerList has local flags to carry over.
  getLocalBatchDataFromDB();
}

void PLRXTaskViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  // Each appearance asks the server again, also on the way back from a building.
  requestBatchInfoWithAnimation(false);
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLRXTaskViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  setTitle("查验任务列表");
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  auto table = tableView();
  table->setFrame(plView()->bounds());
  table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  table->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->tableViewRefreshAction();
  }));
  plView()->addSubview(table);

  barButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  barButton_->setImage(ui::Image::named("house_topmore"));
  barButton_->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock()) self->poperViewShow(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(barButton_));
  refreshInfoList();
}

void PLRXTaskViewController::applyEmptyState() {
  auto table = tableView();
  if (batchArray_.empty()) {
    // The footer is compared first, so a list that stays empty does not set the same view again.
    if (table->tableFooterView() != noDataView().get()) table->setTableFooterView(noDataView());
  } else if (table->tableFooterView()) {
    table->setTableFooterView(nullptr);
  }
}

// ---- reactions ----

void PLRXTaskViewController::tableViewRefreshAction() {
  OS_ASSERT_MAIN_THREAD();
  requestBatchInfoWithAnimation(false);
}

void PLRXTaskViewController::btnBackViewTap(const std::string& batchBuildingId) {
  OS_ASSERT_MAIN_THREAD();
  // The card passes back an id and not a position. Looking it up in the present list finds the
  // current row object even if the list was regrouped since the card was drawn.
  auto row = PLArray::filterByBatchBuildingId(deliveryList_, batchBuildingId);
  if (!row) return;
  PLSingleton::shareInstance().setCurrentRXInfoModel(row);
  touchTask(row);
}

void PLRXTaskViewController::touchTask(const std::shared_ptr<PLRXBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  if (!reachable()) {
    PLToast::shareInstance().showMessage(kRXTaskNoNetwork);
    return;
  }
  ensureControl();
  auto manager = infoListDSManager();
  // The touch call carries just an id, so the manager is given the current rows beforehand.
  manager->setLocalList(deliveryList_);
  manager->touchTaskWithBatchBuildingId(model->batchBuildingId.value_or(""));
}

void PLRXTaskViewController::poperViewShow(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (&button == barButton_.get()) button_ = barButton_;
  poper_ = PLHouseAllUpDownPoperView::popoverView({"全部下载", "全部同步上传"},
                                                  {"house_alldownload", "house_allupdate"});
  const double screenWidth = ui::Screen::main().bounds().width();
  // On a screen 375 wide the menu's x is 200. Its y is 10 below the button's lower edge in window
  // coordinates, or 0 when there is no key window.
  ui::Point origin{screenWidth - 160 - 15, 0};
  if (auto window = ui::Application::shared().keyWindowPtr()) {
    const ui::Rect bar = button.convertRectTo(button.bounds(), window.get());
    origin.y = bar.maxY() + 10;
  }
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  poper_->showToPoint(origin, [weak](int64_t index) {
    // The choice is made some time after the menu opens, so both the screen and the network are
    // checked at this point and not on opening.
    auto self = weak.lock();
    if (!self) return;
    if (!reachable()) {
      PLToast::shareInstance().showMessage(kRXTaskNoNetwork);
      return;
    }
    self->ensureControl();
    auto manager = self->infoListDSManager();
    // A copy keeps the count, the manager's list and the started work on the same rows, even if
    // deliveryList_ is replaced meanwhile.
    const Rows rows = self->deliveryList_;
    // The index follows the order of the titles given to popoverView: 0 downloads, 1 uploads.
    if (index == 0) {
      if (manager->allNeedDownLoadCountWithBatchArray(rows) == 0) {
        PLToast::shareInstance().showMessage("暂无需要下载的数据");
        return;
      }
      manager->setLocalList(rows);
      manager->downLoadAllIfNeedWithType(1, rows);
    } else if (index == 1) {
      if (manager->allNeedUpLoadCountWithBatchArray(rows) == 0) {
        PLToast::shareInstance().showMessage("暂无需要上传的数据");
        return;
      }
      manager->setLocalList(rows);
      manager->upLoadAllIfNeedWithType(1, rows);
    }
  });
}

void PLRXTaskViewController::houseTableViewDidSelectWithModel(
    const std::shared_ptr<PLRXBaseInfoModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  auto& session = PLSingleton::shareInstance();
  // The control made next opens the database of the session's current building.
  session.setCurrentRXInfoModel(model);
  auto control = PLRXBatchControl::modelControl();
  // The problem lists fetch the control from the session when they load, so it is stored there
  // before the next screen is pushed.
  session.setRXBatchControl(control);
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  // The session holds the control and, through it, this callback. Weak references keep the
  // callback from prolonging the life of the screen or the row.
  std::weak_ptr<PLRXBaseInfoModel> weakRow = model;
  control->setShouldUpdateToServer([weak, weakRow](bool changed) {
    // Saves may come from a background build: the list is touched on the main queue only.
    os::MainQueue::async([weak, weakRow, changed] {
      auto self = weak.lock();
      auto row = weakRow.lock();
      if (!changed || !self || !row) return;
      // Flag 2 makes the card offer "上传". It has to be saved before the reload below, because
      // getLocalBatchDataFromDB builds the lists from the table and would otherwise bring back the
      // old flag.
      row->setUpFlag(2);
      self->ensureControl();
      self->infoListDSManager()->control()->saveBatchBuildingModel(row, kPLRXInfoListTable);
      self->getLocalBatchDataFromDB();
    });
  });
  if (auto* nav = navigationController())
    nav->pushViewController(std::make_shared<PLRXSpaceViewController>(), true);
}

void PLRXTaskViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  auto& session = PLSingleton::shareInstance();
  // The open building ends with this screen: the session lets go of the control and of the current
  // row, both set when a building was opened.
  session.setRXBatchControl(nullptr);
  session.setCurrentRXInfoModel(nullptr);
}

// ---- the lists ----

void PLRXTaskViewController::getLocalBatchDataFromDB() {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  // Without a user the company is 0, so just rows with company 0 pass the check below.
  auto user = PLSingleton::shareInstance().user();
  const std::int64_t company =
      user ? os::textIntegerValue(user->companyCode().value_or(std::string())) : 0;
  // The lambda works on locals by reference and its result is used right after the call, so the
  // query has to run it before returning.
  infoListDSManager()->control()->queryFromDB([&](const Rows& rows) {
    // An empty result changes neither list; what was shown before is grouped and drawn again.
    if (rows.empty()) return;
    Rows shown;
    for (const auto& row : rows)
      if (row && row->is_deleted != 1 && row->companyId == company) shown.push_back(row);
    // The two lists differ on purpose: localDeliveryList_ keeps all stored rows, deleted ones and
    // those of other companies too, while deliveryList_ has just the rows to show.
    localDeliveryList_ = rows;
    deliveryList_ = shown;
  });
  dealBatchInfoData(deliveryList_);
}

// The argument may be deliveryList_ itself, as in getLocalBatchDataFromDB. The member is therefore
// assigned only after the groups have been built from the argument. Afterwards deliveryList_ has
// the same order as the cards on screen.
void PLRXTaskViewController::dealBatchInfoData(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  batchArray_ = PLArray::filterWithRXDataArray(rows, rows);
  Rows flat;
  for (const auto& group : batchArray_) flat.insert(flat.end(), group.begin(), group.end());
  deliveryList_ = flat;
  applyEmptyState();
  tableView()->reloadData();
}

void PLRXTaskViewController::refreshInfoList() {
  OS_ASSERT_MAIN_THREAD();
  auto manager = infoListDSManager();
  // One callback is enough for the manager; if it already has one, a further call changes nothing.
  if (manager->infoListChangedCallback()) return;
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  manager->setInfoListChangedCallback(
      [weak](std::uint64_t progress, const std::string& batchBuildingId, bool finished) {
        // Reports may come from the sync engine's threads.
        os::MainQueue::async([weak, progress, batchBuildingId, finished] {
          if (auto self = weak.lock()) self->progressReported(progress, batchBuildingId, finished);
        });
      });
}

void PLRXTaskViewController::progressReported(std::uint64_t progress,
                                              const std::string& batchBuildingId, bool finished) {
  auto manager = infoListDSManager();
  auto& operations = manager->operateDictionary();
  std::string kind;
  // The kind is copied out before the erase below removes the entry, because the redraw still
  // needs it.
  if (auto it = operations.find(batchBuildingId); it != operations.end()) kind = it->second;
  if (finished) {
    operations.erase(batchBuildingId);
    // This copies pointers, not rows, so the flag and time set below also reach deliveryList_ and
    // the cards.
    Rows copy = deliveryList_;
    // Finishing alone is not success. A task that ends at 60 leaves the flag as it was, so the
    // card goes on offering an action; at 100 the row gets flag 4 and a new update time.
    if (progress == 100) {
      for (const auto& row : copy) {
        if (row->batchBuildingId != batchBuildingId) continue;
        row->setUpFlag(4);
        row->last_modified_time = rxTaskNowMilliseconds();
      }
    }
    localDeliveryList_ = copy;
    if (progress == 100) {
      for (const auto& group : batchArray_)
        for (const auto& row : group)
          if (row->batchBuildingId == batchBuildingId) row->setUpFlag(4);
    }
  }
  // Fetched before the redraw, because buildingCell looks at the waiting list first.
  waitingArray_ = manager->waitingList();
  // A building without a recorded operation is reported as "3", which the card labels "更新".
  reloadDataWithbatchBuildingID(batchBuildingId, progress, kind.empty() ? "3" : kind, finished);
}

void PLRXTaskViewController::reloadDataWithbatchBuildingID(const std::string& batchBuildingId,
                                                           std::uint64_t progress,
                                                           const std::string& operateType,
                                                           bool isFinished) {
  OS_ASSERT_MAIN_THREAD();
  // Just the latest report is remembered. When a report for another building arrives, the previous
  // card is drawn by its flag again until its own next report.
  refreshID_ = batchBuildingId;
  progress_ = progress;
  operationType_ = operateType;
  isfinished_ = isFinished;
  tableView()->reloadData();
  tableView()->layoutIfNeeded();
}

int64_t PLRXTaskViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(batchArray_.size());
}

int64_t PLRXTaskViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(batchArray_.size())) return 0;
  // Row 0 is the batch header, so a batch of three buildings has four rows and row k shows
  // building k - 1.
  return static_cast<int64_t>(batchArray_[static_cast<std::size_t>(section)].size()) + 1;
}

std::optional<double> PLRXTaskViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return indexPath.row == 0 ? 40.0 : 78.0;
}

std::shared_ptr<ui::TableViewCell> PLRXTaskViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  return indexPath.row == 0 ? batchHeaderCell(tableView, indexPath)
                            : buildingCell(tableView, indexPath);
}

std::shared_ptr<ui::TableViewCell> PLRXTaskViewController::batchHeaderCell(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto header = std::static_pointer_cast<PLHouseBatchTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLHouseBatchTableViewCell::kIdentifier,
                                                  indexPath));
  header->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto& group = batchArray_.at(static_cast<std::size_t>(indexPath.section));
  header->batchNameLb().setText(group.empty() ? "无" : rxTaskOrNone(group.front()->batchName));
  // The three pictures repeat down the list: section 4 takes index 1, the same as section 1.
  static const char* const kFlags[] = {"flag_gn_16_16", "house_haveRepair", "house_sendOrder"};
  header->imgView().setImage(ui::Image::named(kFlags[indexPath.section % 3]));
  return header;
}

std::shared_ptr<ui::TableViewCell> PLRXTaskViewController::buildingCell(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHouseTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLHouseTableViewCell::kIdentifier, indexPath));
  const auto& group = batchArray_.at(static_cast<std::size_t>(indexPath.section));
  const auto& row = group.at(static_cast<std::size_t>(indexPath.row - 1));
  const std::string id = row->batchBuildingId.value_or("");
  auto& area = cell->backImageView();
  auto& layer = area.layer();

  // Sets the same properties as the not-downloaded branch below. Cells are reused, so anything set
  // in one branch alone would linger from the card drawn before. It runs a second time when a task
  // finishes at 100.
  auto downloadedLook = [&](const char* action) {
    layer.setShadowColor(rxTaskHex("#0DCCAE"));
    area.setImage(ui::Image::named("house_updata_gn"));
    cell->btnLabel().setText(action);
    cell->propertyLabel().setTextColor(rxTaskHex("#000000"));
    cell->timeLabel().setHidden(false);
    cell->timeLabel().setText(os::format(
        "更新时间：%@", PLString::timeWithTimeIntervalString(
                            std::to_string(row->last_modified_time), "yyyy-MM-dd HH:mm:ss")
                            .c_str()));
    cell->batchTitleTop().setConstant(18);
    cell->btnImgView().setImage(ui::Image::named("house_update"));
  };
  cell->propertyLabel().setText(rxTaskOrNone(row->buildingName));
  if (rxTaskNotDownloaded(row->upFlag())) {
    layer.setShadowColor(rxTaskHex("#4EACF4"));
    area.setImage(ui::Image::named("house_upload_be"));
    cell->btnLabel().setText("下载");
    cell->propertyLabel().setTextColor(rxTaskHex("#C8C8C8"));
    cell->timeLabel().setHidden(true);
    cell->batchTitleTop().setConstant(26);
    cell->btnImgView().setImage(ui::Image::named("house_download"));
  } else {
    downloadedLook(row->upFlag() == 2 ? "上传" : "更新");
  }

  const double areaWidth = cell->actionAreaWidth();
  auto& cover = cell->progressView();
  // The order of the cases matters: waiting wins over a remembered report, and a report wins over
  // the plain look. A waiting card is covered across its full width.
  if (std::find(waitingArray_.begin(), waitingArray_.end(), id) != waitingArray_.end()) {
    layer.setShadowOpacity(0);
    cover.setHidden(false);
    cell->progressViewWidth().setConstant(areaWidth);
    cell->btnLabel().setText("等待");
  } else if (!id.empty() && id == refreshID_) {
    layer.setShadowOpacity(0);
    cover.setHidden(false);
    // The cover shrinks as work proceeds: at 25 percent of an area 80 wide it is 80 * 75 / 100 =
    // 60. The cap at 100 matters because the subtraction is unsigned and would wrap to a huge
    // width.
    const std::uint64_t shown = std::min<std::uint64_t>(progress_, 100);
    cell->progressViewWidth().setConstant(areaWidth * static_cast<double>(100 - shown) / 100);
    cell->btnLabel().setText(os::format("%ld%%", static_cast<long>(progress_)));
    if (isfinished_) {
      layer.setShadowOpacity(0.18);
      if (progress_ == 100) {
        // Replaces the look drawn from the flag and the percentage text, so that the card ends as
        // an updated one.
        downloadedLook("更新");
        // Later reloads draw this card by its flag alone.
        refreshID_.clear();
      } else {
        // A task that ended short of 100 uncovers the card and names its action again. refreshID_
        // is kept in this case, so later redraws show the same until another report comes.
        cell->progressViewWidth().setConstant(0);
        cell->btnLabel().setText(operationType_ == "1"   ? "下载"
                                 : operationType_ == "2" ? "上传"
                                                         : "更新");
      }
    }
  } else {
    // Undoes what a waiting or running card may have left on a reused cell.
    layer.setShadowOpacity(0.18);
    cover.setHidden(true);
  }

  // The ids are renewed on each draw for the same reason: a reused cell would otherwise report the
  // tap for its former building.
  area.batchBuildingId = id;
  cell->batchBuildingId = id;
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  cell->onBackTap = [weak](const std::string& batchBuildingId) {
    if (auto self = weak.lock()) self->btnBackViewTap(batchBuildingId);
  };
  cell->setNeedsLayout();
  return cell;
}

void PLRXTaskViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                     const ui::IndexPath& indexPath) {
  if (indexPath.row < 1 || indexPath.section < 0 ||
      indexPath.section >= static_cast<int64_t>(batchArray_.size()))
    return;
  const auto& group = batchArray_[static_cast<std::size_t>(indexPath.section)];
  // Because of the header, row numbers run one ahead: a group of three accepts rows 1 to 3.
  if (indexPath.row > static_cast<int64_t>(group.size())) return;
  // A copy of the pointer, which keeps the row alive even if the lists are rebuilt while the
  // building opens.
  const auto row = group[static_cast<std::size_t>(indexPath.row - 1)];
  if (row->upFlag() == 2 || row->upFlag() == 4) houseTableViewDidSelectWithModel(row);
}

// ---- requests ----

void PLRXTaskViewController::requestBatchInfoWithAnimation(bool animation) {
  OS_ASSERT_MAIN_THREAD();
  ensureControl();
  if (animation) {
    PLLoading::showLoadingHUD(std::string(), 1);
    indicatorShown_ = true;
  }
  // With requests 1 and 2 under way listRequest_ is 2, so the answer to 1 is dropped whole, even
  // when it comes last. It cannot overwrite the newer rows or end the indicator early.
  const std::uint64_t request = ++listRequest_;
  std::weak_ptr<PLRXTaskViewController> weak = weakSelf<PLRXTaskViewController>();
  // Only the newest request's answer counts; it also ends the indicator and the pull.
  auto current = [weak, request]() -> std::shared_ptr<PLRXTaskViewController> {
    auto self = weak.lock();
    if (!self || request != self->listRequest_) return nullptr;
    // The flag remembers that this screen put the indicator up, so one shown by other code is not
    // dismissed from here. A newer request also takes down the indicator of an older one.
    if (self->indicatorShown_) {
      PLLoading::dismissLoadingHUD();
      self->indicatorShown_ = false;
    }
    if (auto* header = self->tableView()->mj_header(); header && header->isRefreshing())
      header->endRefreshing();
    return self;
  };
  handle()->fetchRXBatchInfoDataByModel(
      PLRXRequestModel::model(),
      [current](const os::Value& result) {
        if (auto self = current())
          self->mergeServerList(PLRXBaseInfoModel::batchListFromResult(result));
      },
      [current](const std::optional<std::string>& message) {
        // A failure shows its message and leaves the lists as they are.
        if (current()) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLRXTaskViewController::mergeServerList(Rows rows) {
  // Highest batch id first. The sort is stable, so buildings of one batch keep the server's order:
  // batches 7, 9, 7 become 9, 7, 7 with the two sevens in sequence.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->batchId > b->batchId; });
  PLArray::upItemsRXlFlagFromItems(rows, deliveryList_);
  if (localDeliveryList_.empty()) localDeliveryList_ = rows;
  // If nothing was known locally, the line above has just filled this list with the answer itself.
  // Each row then meets itself in the loop below, keeps its flag and gets the current time if it
  // has none.
  const Rows earlier = localDeliveryList_;
  PLArray::upRXItemsInfoFromItems(rows, deliveryList_);
  if (localDeliveryList_.empty()) localDeliveryList_ = rows;
  auto control = infoListDSManager()->control();
  // deliveryList_ still holds the rows from before this answer; dealBatchInfoData replaces it at
  // the end.
  control->complementRXTable(kPLRXInfoListTable, deliveryList_, rows);
  for (const auto& row : rows) {
    for (const auto& stored : earlier) {
      // A batch has several buildings, so batch and building have to match together. The local
      // flag and time then win over the server's; without this, a building flagged 2 for unsent
      // changes could lose that mark on a refresh.
      if (stored->batchId != row->batchId || stored->building != row->building) continue;
      row->setUpFlag(stored->upFlag());
      row->last_modified_time =
          stored->last_modified_time != 0 ? stored->last_modified_time : rxTaskNowMilliseconds();
    }
    // Written after the local state was carried over, so the table keeps it and the next read from
    // the database gives the same flags.
    control->updateObjByBatchBuildingId(row, kPLRXInfoListTable);
  }
  dealBatchInfoData(rows);
}
