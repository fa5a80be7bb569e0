/*
 * Shows the rooms of one building for one unit and one of four material states, and opens a room
 * when its state allows it. viewDidLoad takes the building control from the session, so whoever
 * pushes this screen has to store the control there first. A change of unit and a room status
 * notification both go through updateSegStatusBySelectUnit, which refreshes the control for the
 * current unit, then the counts, then the grid for the last tapped state. One table of four rows
 * drives the tab titles, the room colours and the refusal messages.
 */
#include "inspection/house/PLCheckOnlineBuildingViewController.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLInsBuildingViewController.h"
#include "online_check/PLCheckOnlineRoomViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLCheckOnlineBuildingViewController>
    PLCheckOnlineBuildingViewControllerRegistration("PLCheckOnlineBuildingViewController");

struct OnlineRoomState {
  const char* text;
  const char* start;
  const char* end;
  const char* refusal;  // why the room cannot be opened; null when it can
};
// The row number is the stored online_inspection_materials_status, and also the tab tag minus 10,
// so the order must not change. Status 1 finds the second row, whose refusal text keeps its rooms
// closed.
const OnlineRoomState kOnlineRoomStates[] = {
    {"待上传", "#FFC068", "#FFAD3A", nullptr},
    {"待审核", "#7DD2FA", "#47A7F3", "待审核状态下，房产素材无法查看"},
    {"已通过", "#AD9AFA", "#7561F3", "已通过状态下，房产素材无法查看"},
    {"已驳回", "#FF7A7A", "#FC5757", nullptr},
};

// Null for a status outside 0 to 3, which keeps a bad value from reading past the table. The bound
// 4 is the table's row count and has to grow with it.
const OnlineRoomState* onlineRoomState(std::int64_t state) {
  return state >= 0 && state < 4 ? &kOnlineRoomStates[state] : nullptr;
}

}  // namespace

void PLCheckOnlineBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  buildingControl_ = PLSingleton::shareInstance().theBuildingControl();
  setAutomaticallyAdjustsScrollViewInsets(false);
  // Creates contentView_, which the calls below use without a null check.
  setupViews();
  contentView_->configUnitComponentState(true, 1, PLInsBuildingViewController::unitText(units(), 0),
                                         units().size());
  // The counts and the grid are both read from the control, so it is refreshed before either is
  // drawn.
  if (buildingControl_) buildingControl_->refreshOnlineCheckDataWithUnit(currentUnit());
  // Tag 10 stands for status 0, the first tab.
  haveClickStateButtonWithTag(10, 1);
  setSegmentTitle();
  // The bag belongs to this controller, so the handler holds it weakly and does not keep it alive.
  auto weak = weakSelf<PLCheckOnlineBuildingViewController>();
  observers_.observe(PLRoomStatusChangeNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->updateSegStatusBySelectUnit();
  });
}

void PLCheckOnlineBuildingViewController::setupViews() {
  initBarButtonWithTitle("线上验房");
  contentView_ = std::make_shared<PLDeliveryBuildingContentView>();
  // The controller owns the content view, so the way back is a weak pointer; two strong ones would
  // keep both alive.
  contentView_->setDelegate(
      std::weak_ptr<PLDeliveryBuildingSelectDelegate>(self<PLCheckOnlineBuildingViewController>()));
  // A status without a table row gets the same colours as status 0.
  contentView_->setRoomColors([](const PLRealRoomModel& room) {
    const auto* state = onlineRoomState(room.online_inspection_materials_status);
    return state ? std::make_pair(std::string(state->start), std::string(state->end))
                 : std::make_pair(std::string("#FFC068"), std::string("#FFAD3A"));
  });
  contentView_->stateCell()->setStateIconImages(
      {"house_checkstate", "house_confirmstate", "icon_state_puple", "house_repairstate"},
      {"CF840F", "41AAEC", "4164EC", "EC4141"}, {"F9A32B", "47A7F3", "7561F3", "F46596"});
  auto info = PLSingleton::shareInstance().currentInfoModel();
  contentView_->setBatchBuildingLabelText(
      PLStringOrDefault(info ? info->buildName : std::nullopt, "无"));
  auto content = plView();
  content->addSubview(contentView_);
  std::vector<std::string> titles;
  for (const auto& state : kOnlineRoomStates) titles.emplace_back(state.text);
  contentView_->setupUIWithIndex(1, titles, {});
  contentView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().width().height().equalTo(*content); });
}

// Sorted on the first call and then kept, so a row picked later still names the same unit. Without
// a control the empty list is kept as well.
const std::vector<std::string>& PLCheckOnlineBuildingViewController::units() {
  if (!units_)
    units_ = PLInsBuildingViewController::sortedUnits(
        buildingControl_ ? buildingControl_->queryUnits() : std::vector<std::string>{});
  return *units_;
}

// No value when there are no units; the control then gets that empty optional in its refresh.
std::optional<std::string> PLCheckOnlineBuildingViewController::currentUnit() {
  const auto& list = units();
  if (list.empty() || currentUnitIndex_ >= list.size()) return std::nullopt;
  return list[currentUnitIndex_];
}

void PLCheckOnlineBuildingViewController::setSegmentTitle() {
  std::vector<std::string> titles;
  for (const auto& state : kOnlineRoomStates) titles.emplace_back(state.text);
  const auto counts =
      buildingControl_ ? buildingControl_->onlineCheckRoomNumArray() : std::vector<uint64_t>{};
  contentView_->setStateLabelTextWithTextArray(
      PLInsBuildingViewController::titlesWithCounts(titles, counts), 1);
}

// The tag is 10 plus the status: tag 12 asks for status 2. It is remembered so that a later
// refresh redraws the same tab. Without a control an empty grid replaces the old rooms.
void PLCheckOnlineBuildingViewController::haveClickStateButtonWithTag(int64_t tag, int64_t) {
  OS_ASSERT_MAIN_THREAD();
  lastTag_ = tag;
  currentDataSource_ = buildingControl_ ? buildingControl_->dataSourceWithApproveStatus(tag - 10)
                                        : PLBuildingControl::Grid{};
  contentView_->setDataSource(currentDataSource_);
  contentView_->collectionView()->reloadData();
}

// True hides the unit list and false shows it at the current unit. The list is built on the first
// tap and reused, which works because units() does not change after its first read.
void PLCheckOnlineBuildingViewController::unitButtonClickWithState(bool state) {
  OS_ASSERT_MAIN_THREAD();
  if (!unitSelectView_) {
    auto weak = weakSelf<PLCheckOnlineBuildingViewController>();
    unitSelectView_ = PLHouseUnitSelectView::initWithUnits(units(), [weak](int64_t row) {
      if (auto self = weak.lock()) self->unitChosen(row);
    });
  }
  if (state)
    unitSelectView_->hide();
  else
    unitSelectView_->showWithSelectIndex(static_cast<int64_t>(currentUnitIndex_));
  contentView_->configUnitComponentState(state, 1, std::nullopt, units().size());
}

// Only a different, valid row changes the unit. With three units and index 0 current, row 2 is
// taken, while rows 0 and 3 just reset the unit view and pass no new text.
void PLCheckOnlineBuildingViewController::unitChosen(int64_t row) {
  std::optional<std::string> text;
  const auto count = static_cast<int64_t>(units().size());
  if (row >= 0 && row < count && static_cast<uint64_t>(row) != currentUnitIndex_) {
    text = PLInsBuildingViewController::unitText(units(), static_cast<std::size_t>(row));
    // Set before the refresh, which reads the index through currentUnit().
    currentUnitIndex_ = static_cast<uint64_t>(row);
    updateSegStatusBySelectUnit();
  }
  contentView_->resetUnitView();
  contentView_->configUnitComponentState(true, 1, text, units().size());
}

void PLCheckOnlineBuildingViewController::updateSegStatusBySelectUnit() {
  OS_ASSERT_MAIN_THREAD();
  if (buildingControl_) buildingControl_->refreshOnlineCheckDataWithUnit(currentUnit());
  setSegmentTitle();
  haveClickStateButtonWithTag(lastTag_, 1);
}

void PLCheckOnlineBuildingViewController::haveSelectBuildingCollectionViewCellWith(
    const std::shared_ptr<PLRealRoomModel>& room) {
  OS_ASSERT_MAIN_THREAD();
  if (!room) return;
  const auto* state = onlineRoomState(room->online_inspection_materials_status);
  // Only a table row with a refusal text stops here. A status outside the table has no row, so its
  // room goes on to open.
  if (state && state->refusal) {
    PLToast::shareInstance().showMessage(state->refusal);
    return;
  }
  auto check = std::dynamic_pointer_cast<PLCheckOnlineRoomViewController>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "OnlineCheckRoomVC"));
  // Null when the storyboard's controller is of another type; the tap then does nothing.
  if (!check) return;
  // The room is handed over before the push, so the next screen has it before it appears.
  check->setRoomModel(room);
  if (auto* nav = navigationController()) nav->pushViewController(check, true);
}

void PLCheckOnlineBuildingViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  // The list exists only after the unit button has been tapped, hence the check.
  if (unitSelectView_) unitSelectView_->hide();
}
