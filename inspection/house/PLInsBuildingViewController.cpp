/*
 * Connects the session's building control with the content view and the unit chooser. Data takes
 * one path: the current unit selects the rooms, dealAllRoomData stores them in the control and
 * refreshes the counts, then haveClickStateButtonWithTag filters them by the chosen state and
 * reloads the collection. A new unit and a room-state notification both run these two steps in
 * that order, keeping the chosen filter. The chooser and this screen share row numbers, because
 * both use the list that units() computes once.
 */
#include "inspection/house/PLInsBuildingViewController.h"

#include <algorithm>
#include <cctype>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLInsBuildingViewController> PLInsBuildingViewControllerRegistration(
    "PLInsBuildingViewController");

// The number after the leading non-digits of a unit text; 0 when none.
long long unitNumber(const std::string& unit) {
  // The cast matters: the bytes of Chinese text can be negative as char, which isdigit must not
  // receive. "A12-3" gives 12, as reading stops at the first non-digit after the number.
  std::size_t i = 0;
  while (i < unit.size() && !std::isdigit(static_cast<unsigned char>(unit[i]))) ++i;
  long long value = 0;
  for (; i < unit.size() && std::isdigit(static_cast<unsigned char>(unit[i])); ++i) {
    // Checked before multiplying: a value up to 2^58, about 2.9e17, times ten plus nine still fits
    // in a long long.
    if (value > (1LL << 58)) break;  // longer digit runs add nothing to the order
    value = value * 10 + (unit[i] - '0');
  }
  return value;
}
}  // namespace

// Sorts by number, not by text, so "2单元" comes before "10单元". Units with equal numbers keep the
// order they came in. The no-unit marker is replaced only after sorting, so its place follows from
// its stored text.
std::vector<std::string> PLInsBuildingViewController::sortedUnits(std::vector<std::string> units) {
  std::stable_sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) {
    return unitNumber(a) < unitNumber(b);
  });
  for (auto& unit : units)
    if (unit == PLBuildingControl::kNoUnitEntry) unit = PLBuildingControl::kNoUnit;
  return units;
}

// An index past the end reads the same as an empty list.
std::string PLInsBuildingViewController::unitText(const std::vector<std::string>& units,
                                                  std::size_t index) {
  if (units.empty() || index >= units.size()) return "无单元";
  const std::string& unit = units[index];
  return unit.find("单元") != std::string::npos ? unit : unit + "单元";
}

// A title without a count shows 0, and surplus counts are ignored: titles A and B with the single
// count 5 give "A(5)" and "B(0)".
std::vector<std::string> PLInsBuildingViewController::titlesWithCounts(
    const std::vector<std::string>& titles, const std::vector<uint64_t>& counts) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < titles.size(); ++i)
    out.push_back(os::format("%@(%ld)", titles[i].c_str(),
                             static_cast<long>(i < counts.size() ? counts[i] : 0)));
  return out;
}

// The order matters: configUI makes the content view that all later steps write to, and the rooms
// must be loaded before the filter reads them. Without session info type_ stays 0.
void PLInsBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto& session = PLSingleton::shareInstance();
  if (auto info = session.currentInfoModel()) type_ = info->recordType;
  buildingControl_ = session.theBuildingControl();
  stateTag_ = 10;
  configUI();
  setupUnits();
  dealAllRoomData();
  haveClickStateButtonWithTag(stateTag_, 0);
  addNotifications();
}

void PLInsBuildingViewController::configUI() {
  initBarButtonWithTitle("楼栋详情");
  contenView_ = std::make_shared<PLDeliveryBuildingContentView>();
  contenView_->setDelegate(
      std::weak_ptr<PLDeliveryBuildingSelectDelegate>(self<PLInsBuildingViewController>()));
  contenView_->setType(2);
  auto info = PLSingleton::shareInstance().currentInfoModel();
  contenView_->setBatchBuildingLabelText(
      PLStringOrDefault(info ? info->buildName : std::nullopt, "无"));
  auto content = plView();
  content->addSubview(contenView_);
  // The state titles are still empty here; setStateArrayTitle supplies them once the rooms are
  // counted.
  contenView_->setupUIWithIndex(0, {}, statusTitleArray_);
  contenView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().width().height().equalTo(*content); });
}

// The result is kept even when it is empty, so a missing building control is not asked for again
// later.
const std::vector<std::string>& PLInsBuildingViewController::units() {
  if (!units_)
    units_ =
        sortedUnits(buildingControl_ ? buildingControl_->queryUnits() : std::vector<std::string>{});
  return *units_;
}

std::optional<std::string> PLInsBuildingViewController::currentUnit() {
  const auto& list = units();
  if (list.empty() || currentUnitIndex_ >= list.size()) return std::nullopt;
  return list[currentUnitIndex_];
}

void PLInsBuildingViewController::setupUnits() {
  contenView_->configUnitComponentState(true, 0, unitText(units(), currentUnitIndex_),
                                        units().size());
}

// Replaces the control's shared room list with the current unit's rooms. The titles come after it,
// so that they are counted on the new list. Without a control, titles and rooms stay as they are.
void PLInsBuildingViewController::dealAllRoomData() {
  if (!buildingControl_) return;
  buildingControl_->allRoomArray =
      buildingControl_->sortArrayByFloorWithUnit(currentUnit(), {}, true);
  setStateArrayTitle();
}

// Needs a building control; dealAllRoomData, its caller, has checked for one.
void PLInsBuildingViewController::setStateArrayTitle() {
  statusTitleArray_ = titlesWithCounts(PLBuildingControl::roomStatusTextArrayWithType(type_),
                                       buildingControl_->roomNumArray());
  contenView_->setStateLabelTextWithTextArray(statusTitleArray_, 0);
}

// Tag 10 shows all rooms of the unit; 11 to 14 pick a status code by position, so 12 gives
// kCodes[1], "YZ20". Another tag, a missing control or a filter without a result leaves the grid
// empty. The tag is remembered so that a later refresh can apply the same filter.
void PLInsBuildingViewController::haveClickStateButtonWithTag(int64_t tag, int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  (void)type;
  stateTag_ = tag;
  PLBuildingControl::Grid groups;
  if (buildingControl_) {
    static constexpr const char* kCodes[] = {"YZ10", "YZ20", "YZ30", "YZ40"};
    if (tag == 10) {
      groups = buildingControl_->allRoomArray;
    } else if (tag >= 11 && tag <= 14) {
      groups = buildingControl_->filterFloorArrayWithStatus(kCodes[tag - 11]).value_or(groups);
    }
  }
  // Copied before the grid is moved into the content view, which leaves groups without usable
  // contents.
  currentUnitcurrentStatusList_ = groups;
  contenView_->setDataSource(std::move(groups));
  contenView_->collectionView()->reloadData();
}

// A true state closes the chooser and false opens it. The chooser is made on the first call and
// reused, and its block holds this screen weakly because the screen owns the chooser.
void PLInsBuildingViewController::unitButtonClickWithState(bool state) {
  OS_ASSERT_MAIN_THREAD();
  if (!unitSelectView_) {
    std::weak_ptr<PLInsBuildingViewController> weak = weakSelf<PLInsBuildingViewController>();
    unitSelectView_ = PLHouseUnitSelectView::initWithUnits(units(), [weak](int64_t row) {
      if (auto self = weak.lock()) self->unitChosen(row);
    });
  }
  if (state) {
    unitSelectView_->hide();
  } else {
    unitSelectView_->showWithSelectIndex(static_cast<int64_t>(currentUnitIndex_));
  }
  contenView_->configUnitComponentState(state, 0, std::nullopt, units().size());
}

// The shade's -1 and a tap on the unit already shown change nothing: text stays empty and no rooms
// are reloaded. Going from row 0 to row 2 sets the text, moves the index and refreshes the rooms.
// In every case the unit switch is reset, since the chooser has closed by then.
void PLInsBuildingViewController::unitChosen(int64_t row) {
  std::optional<std::string> text;
  const auto count = static_cast<int64_t>(units().size());
  if (row >= 0 && row < count && static_cast<uint64_t>(row) != currentUnitIndex_) {
    text = unitText(units(), static_cast<std::size_t>(row));
    currentUnitIndex_ = static_cast<uint64_t>(row);
    // Must follow the new index, as currentUnit() reads it to select the rooms.
    updateSegStatusBySelectUnit();
  }
  contenView_->resetUnitView();
  contenView_->configUnitComponentState(true, 0, text, units().size());
}

void PLInsBuildingViewController::updateSegStatusBySelectUnit() {
  dealAllRoomData();
  haveClickStateButtonWithTag(stateTag_, 0);
}

// The handler holds the screen weakly and does nothing once it is gone. It reloads the rooms
// before filtering, so counts and tiles both reflect the change.
void PLInsBuildingViewController::addNotifications() {
  std::weak_ptr<PLInsBuildingViewController> weak = weakSelf<PLInsBuildingViewController>();
  observers_.observe(PLRoomStatusChangeNotification, [weak](const os::Notification&) {
    auto self = weak.lock();
    if (!self) return;
    self->dealAllRoomData();
    self->haveClickStateButtonWithTag(self->stateTag_, 0);
  });
}

void PLInsBuildingViewController::haveSelectBuildingCollectionViewCellWith(
    const std::shared_ptr<PLRealRoomModel>& room) {
  OS_ASSERT_MAIN_THREAD();
  if (!room) return;
  if (buildingControl_)
    buildingControl_->queryHouseImageUrlWithRoom(
        *room, [this](const std::string& url) { houseImgUrl_ = url; });
  auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "HouseDetailID"));
  // The cast gives null when the storyboard's controller is of another type; no screen is pushed
  // then.
  if (!detail) return;
  detail->realRoomModel = room;
  detail->knowledgeControl = PLQueryInfoControl::modelControl();
  detail->problemLogsControl = PLProblemLogsControl::modelControl();
  detail->houseImageUrl = houseImgUrl_;
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

// The chooser hangs on the window, not on this screen's view, so it would stay visible after the
// screen has gone.
void PLInsBuildingViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  if (unitSelectView_) unitSelectView_->hide();
}
