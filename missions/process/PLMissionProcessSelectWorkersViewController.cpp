#include "missions/process/PLMissionProcessSelectWorkersViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/list/edit/PLMissionFormChoosers.h"
#include "missions/process/PLMissionAddNewWorkerViewController.h"
#include "missions/process/PLMissionWorkerNameAndPhoneCell.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLMissionProcessSelectWorkersViewController>
    PLMissionProcessSelectWorkersViewControllerScene("MissonProcess",
                                                     "PLMissionProcessSelectWorkersViewController");
ui::RegisterSegue addWorker("MissonProcess", "PLMissionProcessSelectWorkersViewController",
                            PLMissionProcessSelectWorkersViewController::kAddWorkerSegue,
                            "PLMissionAddNewWorkerViewController");

// The kind of the process service that lists the repair party's workers.
constexpr std::int64_t kWorkerListKind = 4;

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += ",";
    out += part;
  }
  return out;
}

}  // namespace

PLMissionProcessSelectWorkersViewController::PLMissionProcessSelectWorkersViewController() =
    default;
PLMissionProcessSelectWorkersViewController::~PLMissionProcessSelectWorkersViewController() =
    default;

std::shared_ptr<PLMissionProcessHandle> PLMissionProcessSelectWorkersViewController::handel() {
  if (!handel_) handel_ = std::make_shared<PLMissionProcessHandle>();
  return handel_;
}

// ---- building the view ----

void PLMissionProcessSelectWorkersViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLWhiteHex));

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->registerNib(ui::Nib::nibWithName(PLMissionWorkerNameAndPhoneCell::kIdentifier),
                          PLMissionWorkerNameAndPhoneCell::kIdentifier);
  tableView_->setDataSource(self<PLMissionProcessSelectWorkersViewController>());
  tableView_->setDelegate(self<PLMissionProcessSelectWorkersViewController>());
  content->addSubview(tableView_);

  auto weak = weakSelf<PLMissionProcessSelectWorkersViewController>();
  addButton_ = ui::Button::make(ui::ButtonType::Custom);
  addButton_->setTitle("新增维修工人", ui::StateNormal);
  addButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  addButton_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->addNewWorker();
      },
      ui::TouchUpInside);
  content->addSubview(addButton_);

  confirmButton_ = ui::Button::make(ui::ButtonType::Custom);
  confirmButton_->setTitle("确定", ui::StateNormal);
  confirmButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
  confirmButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  confirmButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->subWorkers();
      },
      ui::TouchUpInside);
  content->addSubview(confirmButton_);

  confirmButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().bottom().equalTo(*content);
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(0);
  });
  addButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(*content);
    make.height().equalTo(kButtonHeight);
    make.right().equalTo(confirmButton_->leftAnchor());
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(addButton_->topAnchor());
  });

  updateConfirmButton();
  reloadTable();
  handleData();
}

void PLMissionProcessSelectWorkersViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  initBarButtonWithTitle("选择维修工人");
}

void PLMissionProcessSelectWorkersViewController::updateConfirmButton() {
  const bool empty = dataArray_.empty();
  confirmButton_->setHidden(empty);
  confirmButton_->updateConstraints(
      [&](ui::ConstraintMaker& make) { make.width().equalTo(empty ? 0 : PLScreenWidth() / 2); });
  plView()->setNeedsLayout();
}

// Reloads the rows; a table without workers shows the empty footer, a retry after a failure.
void PLMissionProcessSelectWorkersViewController::reloadTable() {
  tableView_->reloadData();
  if (!dataArray_.empty()) {
    tableView_->setTableFooterView(std::make_shared<ui::View>(ui::Rect()));
    return;
  }
  // As high as the screen's view (the whole screen before the first layout).
  const ui::Rect screen = ui::Screen::main().bounds();
  const double height = view()->bounds().height() > 0 ? view()->bounds().height() : screen.height();
  auto empty = std::make_shared<PLNoContentInfromationView>(ui::Rect{0, 0, screen.width(), height});
  if (PLString::isNilOrEmpty(errorMsg_)) {
    empty->noContentImgView()->setImage(ui::Image::named("no_engineer"));
    empty->noContentRemark()->setText(kNoWorkerText);
  } else {
    empty->setClicked([weak = weakSelf<PLMissionProcessSelectWorkersViewController>()] {
      if (auto screen = weak.lock()) screen->handleData();
    });
  }
  tableView_->setTableFooterView(empty);
}

void PLMissionProcessSelectWorkersViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                                  os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  auto add = std::dynamic_pointer_cast<PLMissionAddNewWorkerViewController>(segue.destination());
  if (!add) return;
  add->repairID = repairID;
  add->posProductionIds = posProductionIds;
  add->repairName = repairName;
  add->stageName = stageName;
  add->stageId = stageId;
  add->companyId = companyId;
  add->addSuccess = [weak = weakSelf<PLMissionProcessSelectWorkersViewController>()] {
    if (auto screen = weak.lock()) screen->handleData();
  };
}

// ---- reactions ----

void PLMissionProcessSelectWorkersViewController::addNewWorker() {
  OS_ASSERT_MAIN_THREAD();
  performSegueWithIdentifier(kAddWorkerSegue);
}

void PLMissionProcessSelectWorkersViewController::subWorkers() {
  OS_ASSERT_MAIN_THREAD();
  std::vector<std::string> names;
  std::vector<std::string> ids;
  for (const auto& worker : dataArray_) {
    if (!worker || !worker->isSelect || PLString::isIDEmpty(worker->maintenanceId)) continue;
    names.push_back(worker->maintenanceName.value_or(""));
    ids.push_back(*worker->maintenanceId);
  }
  auto keep = self<PLMissionProcessSelectWorkersViewController>();
  if (selectBlock) {
    auto block = selectBlock;
    block(joined(names), joined(ids));
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

int64_t PLMissionProcessSelectWorkersViewController::numberOfRowsInSection(ui::TableView&,
                                                                           int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell>
PLMissionProcessSelectWorkersViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                   const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLMissionWorkerNameAndPhoneCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionWorkerNameAndPhoneCell::kIdentifier,
                                                  indexPath));
  const auto index = static_cast<size_t>(indexPath.row);
  if (index < dataArray_.size() && dataArray_[index]) cell->setWorker(*dataArray_[index]);
  return cell;
}

std::optional<double> PLMissionProcessSelectWorkersViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

void PLMissionProcessSelectWorkersViewController::didSelectRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= dataArray_.size() || !dataArray_[index]) return;
  auto& worker = *dataArray_[index];
  worker.isSelect = !worker.isSelect;
  if (worker.isSelect)
    if (auto* cell = dynamic_cast<PLMissionWorkerNameAndPhoneCell*>(
            tableView.cellForRowAtIndexPath(indexPath)))
      cell->flagButton().showAnimation();
  reloadTable();
}

// ---- requests ----

void PLMissionProcessSelectWorkersViewController::handleData() {
  OS_ASSERT_MAIN_THREAD();
  const std::uint64_t serial = ++loadSerial_;
  auto body = PLMissionAddNewWorkerRequestModel::model();
  body->builderId = os::textIntegerValue(repairID);
  body->projectId = os::textIntegerValue(stageId);
  handel()->setWorkersModel(body);
  PLLoading::showLoadingHUD(PLLocalizedText("pl_common_showLoadingHUD_getingData"), 1);
  auto weak = weakSelf<PLMissionProcessSelectWorkersViewController>();
  handel()->fetchWorkersByType(
      kWorkerListKind,
      [weak, serial] {
        if (auto screen = weak.lock()) screen->workersArrived(serial);
      },
      [weak, serial](const std::optional<std::string>& text) {
        if (auto screen = weak.lock()) screen->workersFailed(serial, text);
      });
}

void PLMissionProcessSelectWorkersViewController::workersArrived(std::uint64_t serial) {
  // The answer of a load that a later one replaced is not shown.
  if (serial != loadSerial_) return;
  PLLoading::dismissLoadingHUD();
  errorMsg_.reset();
  dataArray_ = handel()->workerArray();
  const auto chosen = PLMissionFormChoosers::splitIds(selectArray);
  for (const auto& worker : dataArray_) {
    if (worker && worker->maintenanceId &&
        std::find(chosen.begin(), chosen.end(), *worker->maintenanceId) != chosen.end())
      worker->isSelect = true;
  }
  updateConfirmButton();
  reloadTable();
}

void PLMissionProcessSelectWorkersViewController::workersFailed(
    std::uint64_t serial, const std::optional<std::string>& text) {
  if (serial != loadSerial_) return;
  PLLoading::dismissLoadingHUD();
  errorMsg_ = text.value_or("");
  PLToast::shareInstance().showMessage(errorMsg_.value());
  // The empty list turns into a retry at once rather than go on saying there are no workers.
  if (dataArray_.empty()) reloadTable();
}
