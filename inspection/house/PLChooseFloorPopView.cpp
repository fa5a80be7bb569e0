/*
 * Lets the user choose a building, then a unit, then several floors, and hands the choice to a
 * filter block. One table serves all three steps: type_ names the step shown, and row counts,
 * cells and taps follow it. Units are filtered from the full list by the chosen building and
 * floors by the chosen unit, so a new choice higher up clears what was chosen below it.
 * showToPoint builds the views first, then restores the last choice, then sets the confirm button,
 * since each step needs the one before.
 */
#include "inspection/house/PLChooseFloorPopView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "ui/widgets/PLStepChooserFrame.h"

namespace {

constexpr const char* kFloorPopGrey = "#C8C8C8";
// Indexed by step number, so the order must match the steps. These titles also return when a step
// loses its choice.
const std::vector<std::string> kFloorPopSteps = {"楼栋", "单元", "楼层"};

bool floorPopContains(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

// A missing value equals nothing.
bool floorPopSame(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  // Two missing ids do not match either, so a unit without a building id is not listed under a
  // building without one.
  return a && b && *a == *b;
}

// Adds the suffix only when it is not there yet: "3" becomes "3单元", and "3单元" stays. A missing
// unit leaves the suffix alone.
std::string floorPopUnitText(const PLFloorModel& unit) {
  const std::string text = unit.unit.value_or("");
  return floorPopContains(unit.unit, "单元") ? text : text + "单元";
}

// The same rule for floors: "12" becomes "12层".
std::string floorPopFloorText(const PLFloorModel& floor) {
  const std::string text = floor.floor.value_or("");
  return floorPopContains(floor.floor, "层") ? text : text + "层";
}

}  // namespace

std::shared_ptr<PLChooseFloorPopView> PLChooseFloorPopView::initWithContentDictionary(
    const ContentDictionary& content) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLChooseFloorPopView>();
  view->buildingList_ = content.buildingList;
  view->unitList_ = PLFloorModel::fromArray(content.unitList);
  view->floorList_ = PLFloorModel::fromArray(content.floorList);
  // Keys "0" and "1" are the building and unit steps, and -1 means no row chosen. Floors have no
  // entry here, since each floor model carries its own isSelect.
  view->lastSelectDic_ = {{"0", "-1"}, {"1", "-1"}};
  return view;
}

void PLChooseFloorPopView::showToPoint(ui::Point point, const LastChoosedValue& last,
                                       FilterBlock block) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  filterBlock_ = std::move(block);
  // Without a key window, or with an empty one, the view is not attached, yet the rest of the
  // setup still runs.
  if (auto* window = ui::Application::shared().keyWindow(); window && !window->subviews().empty()) {
    ui::View& host = *window->subviews().front();
    // Added before the constraints are made, because they tie this view to the host and need both
    // in one hierarchy.
    host.addSubview(self<PLChooseFloorPopView>());
    makeConstraints([&](ui::ConstraintMaker& make) {
      // Starts one point below the given one: y 88 puts the top at 89. The other edges follow the
      // host's safe area.
      make.top().equalTo(host).offset(point.y + 1);
      make.left().right().bottom().equalTo(host.safeAreaLayoutGuide());
    });
  }
  setupUI();
  if (!last.empty()) restore(last);
  // Runs after the restore, so floors chosen last time enable the confirm button at once.
  judgeCertainButtonState();
  tableView_->reloadData();
}

void PLChooseFloorPopView::remove() {
  OS_ASSERT_MAIN_THREAD();
  // The superview may hold the last reference, so this one keeps the object alive until the method
  // ends.
  auto keep = self<PLChooseFloorPopView>();
  removeFromSuperview();
}

// Looks only at the floors of the current unit, and returns them in list order, not in the order
// tapped.
PLChooseFloorPopView::Floors PLChooseFloorPopView::drawHaveSelectedFloorsData() const {
  Floors chosen;
  for (const auto& floor : floorArr_)
    if (floor->isSelect) chosen.push_back(floor);
  return chosen;
}

// ---- building the view ----

void PLChooseFloorPopView::setupUI() {
  // The closures end up in this view's own controls, so they hold it weakly.
  std::weak_ptr<PLChooseFloorPopView> weak = weakSelf<PLChooseFloorPopView>();
  PLStepChooserLook look;
  look.stepWidth = kStepWidth;
  look.stepHeight = kStepHeight;
  look.buttonHeight = kButtonHeight;
  look.resetTag = kResetTag;
  look.confirmTag = kConfirmTag;
  look.stepTitles = kFloorPopSteps;
  look.whiteImages = {"online_buildingwhite", "online_unitwhite", "online_floorwhite"};
  look.greyImages = {"online_unitgrey", "online_floorgrey"};
  look.blackImages = {"online_buildingblack", "online_unitblack", "online_floorblack"};
  auto frame = PLStepChooserFrame::build(
      *this, look, self<PLChooseFloorPopView>(), self<PLChooseFloorPopView>(),
      [weak](int64_t index) {
        auto self = weak.lock();
        if (!self) return;
        // Tapping a step only switches the list shown; the choices already made stay.
        self->type_ = static_cast<uint64_t>(index);
        self->tableView_->reloadData();
      },
      [weak] {
        if (auto self = weak.lock()) self->resetAction();
      },
      [weak] {
        if (auto self = weak.lock()) self->confirmAction();
      });
  leftView_ = frame.leftView;
  middleLine_ = frame.middleLine;
  tableView_ = frame.tableView;
  cancelBtn_ = frame.cancelBtn;
  certainBtn_ = frame.certainBtn;
}

// Opens on the floor step with the earlier choice filled in. It works from the top down, because
// the units depend on the building and the floors on the unit.
void PLChooseFloorPopView::restore(const LastChoosedValue& last) {
  type_ = FloorStep;
  leftView_->setSelectFromIndex(FloorStep);
  if (last.building) {
    selectBuildingModel_ = last.building;
    // The given building may be another object than the one in the list, so its row is found by
    // id. Without a match no row is highlighted, but the building still counts as chosen.
    for (size_t i = 0; i < buildingList_.size(); ++i)
      if (buildingList_[i] && floorPopSame(buildingList_[i]->buildingId, last.building->buildingId))
        storeIndex(BuildingStep, static_cast<int64_t>(i));
    deriveUnitArray();
  }
  if (last.unit) {
    selectUnitModel_ = last.unit;
    for (size_t i = 0; i < unitArray_.size(); ++i)
      if (floorPopSame(unitArray_[i]->unit, last.unit->unit))
        storeIndex(UnitStep, static_cast<int64_t>(i));
    deriveFloorArr();
  }
  // Matched by floor text among the current unit's floors; an earlier floor that is no longer
  // there is dropped.
  for (const auto& floor : floorArr_)
    for (const auto& given : last.floor)
      if (given && floorPopSame(floor->floor, given->floor)) floor->isSelect = true;
  setStepTitle(BuildingStep, selectBuildingModel_ && selectBuildingModel_->buildingName
                                 ? *selectBuildingModel_->buildingName
                                 : kFloorPopSteps[BuildingStep]);
  setStepTitle(UnitStep,
               selectUnitModel_ ? floorPopUnitText(*selectUnitModel_) : kFloorPopSteps[UnitStep]);
}

void PLChooseFloorPopView::setStepTitle(Step step, const std::string& title) {
  const auto& buttons = leftView_->buttonArray();
  if (step >= buttons.size()) return;
  buttons[step]->setTitle(title, ui::StateNormal);
  // The insets are measured on the title's laid-out size: without a layout they would centre the
  // icon over the previous title.
  buttons[step]->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*buttons[step], 0, 2);
}

// Confirm needs at least one chosen floor, except right after a reset, when an empty choice may be
// confirmed. A building and unit alone leave it off.
void PLChooseFloorPopView::judgeCertainButtonState() {
  const bool enabled = haveResetData_ || !drawHaveSelectedFloorsData().empty();
  certainBtn_->setUserInteractionEnabled(enabled);
  certainBtn_->setSelected(enabled);
  certainBtn_->setBackgroundColor(PLColorFromHex(enabled ? PLMainGreenHex : "#FFFFFF"));
}

// ---- the lists ----

void PLChooseFloorPopView::deriveUnitArray() {
  // Emptied first, so with no building chosen the list stays empty.
  unitArray_.clear();
  for (const auto& unit : unitList_)
    if (selectBuildingModel_ && floorPopSame(unit->buildingId, selectBuildingModel_->buildingId))
      unitArray_.push_back(unit);
}

// The entries are the same objects as in floorList_, not copies. A tick therefore outlives this
// list, which is why the choosers clear isSelect before they replace it.
void PLChooseFloorPopView::deriveFloorArr() {
  floorArr_.clear();
  for (const auto& floor : floorList_)
    if (selectUnitModel_ &&
        floorPopSame(floor->buildingIdAndUnit, selectUnitModel_->buildingIdAndUnit))
      floorArr_.push_back(floor);
}

// A missing key or text that is not a number gives -1, which equals no row, so nothing is
// highlighted.
int64_t PLChooseFloorPopView::storedIndex(Step step) const {
  auto it = lastSelectDic_.find(std::to_string(step));
  if (it == lastSelectDic_.end()) return -1;
  try {
    return std::stoll(it->second);
  } catch (const std::exception&) {
    return -1;
  }
}

void PLChooseFloorPopView::storeIndex(Step step, int64_t row) {
  lastSelectDic_[std::to_string(step)] = std::to_string(row);
}

int64_t PLChooseFloorPopView::numberOfRowsInSection(ui::TableView&, int64_t) {
  switch (type_) {
    case BuildingStep:
      return static_cast<int64_t>(buildingList_.size());
    case UnitStep:
      return static_cast<int64_t>(unitArray_.size());
    // The floor step takes the default branch.
    default:
      return static_cast<int64_t>(floorArr_.size());
  }
}

std::shared_ptr<ui::TableViewCell> PLChooseFloorPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (type_ == FloorStep) {
    auto cell = std::dynamic_pointer_cast<PLBatchRecheckChooseFloorCell>(
        tableView.dequeueReusableCellWithIdentifier("PLBatchRecheckChooseFloorCell"));
    if (!cell)
      cell = ui::Nib::loadFirst<PLBatchRecheckChooseFloorCell>("PLBatchRecheckChooseFloorCell");
    // A row past the end gives a blank, unticked cell instead of an access outside the list.
    const Floor floor = row < floorArr_.size() ? floorArr_[row] : nullptr;
    cell->label().setText(floor ? floorPopFloorText(*floor) : "");
    cell->checkMarkButton().setSelected(floor && floor->isSelect);
    // The mark shows the row's state; a tap on it is a tap on the row.
    cell->checkMarkButton().setUserInteractionEnabled(false);
    return cell;
  }
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  std::string text;
  if (type_ == BuildingStep && row < buildingList_.size() && buildingList_[row])
    text = buildingList_[row]->buildingName.value_or("");
  else if (type_ == UnitStep && row < unitArray_.size())
    text = floorPopUnitText(*unitArray_[row]);
  // Compares with the stored row of the step on screen; a stored -1 leaves all rows unmarked.
  const bool chosen = storedIndex(static_cast<Step>(type_)) == indexPath.row;
  cell->batchLabel().setText(text);
  cell->batchLabel().setTextColor(PLColorFromHex(chosen ? PLMainGreenHex : "#000000"));
  cell->imgView().setImage(ui::Image::named("online_batchlist_select"));
  cell->imgView().setHidden(!chosen);
  return cell;
}

std::optional<double> PLChooseFloorPopView::heightForRowAtIndexPath(ui::TableView&,
                                                                    const ui::IndexPath&) {
  return kRowHeight;
}

// ---- reactions ----

void PLChooseFloorPopView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  // Keeps the view alive while the handlers run.
  auto keep = self<PLChooseFloorPopView>();
  // Any tap ends the state after a reset in which an empty choice could be confirmed; from here a
  // floor is needed again.
  haveResetData_ = false;
  if (type_ == FloorStep)
    chooseFloor(indexPath);
  else if (type_ == UnitStep)
    chooseUnit(indexPath.row);
  else
    chooseBuilding(indexPath.row);
  judgeCertainButtonState();
}

void PLChooseFloorPopView::chooseBuilding(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= buildingList_.size()) return;
  // Tapping the same building again keeps its unit and floors and only moves on.
  if (row != storedIndex(BuildingStep)) {
    // Another building: the old unit and its floors are no longer chosen, so a confirm cannot hand
    // a unit of one building with another.
    storeIndex(UnitStep, -1);
    // The ticks are cleared before the list is emptied; otherwise these floors would show up
    // ticked when their unit is chosen again.
    for (const auto& floor : floorArr_) floor->isSelect = false;
    selectUnitModel_ = nullptr;
    floorArr_.clear();
    setStepTitle(UnitStep, kFloorPopSteps[UnitStep]);
  }
  selectBuildingModel_ = buildingList_[static_cast<size_t>(row)];
  setStepTitle(BuildingStep, selectBuildingModel_ && selectBuildingModel_->buildingName
                                 ? *selectBuildingModel_->buildingName
                                 : kFloorPopSteps[BuildingStep]);
  // Reads selectBuildingModel_, so it follows the assignment above.
  deriveUnitArray();
  // Stored after the comparison above, which needs the previous row.
  storeIndex(BuildingStep, row);
  nextStep();
}

void PLChooseFloorPopView::chooseUnit(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= unitArray_.size()) return;
  if (row != storedIndex(UnitStep)) {
    for (const auto& floor : floorArr_) floor->isSelect = false;
    selectUnitModel_ = unitArray_[static_cast<size_t>(row)];
    deriveFloorArr();
  }
  // The stored row and the model are set and cleared together, so when the same row is tapped
  // again the model is still there. After a reset the stored row is -1, which differs from each
  // valid row, and the model is set anew.
  setStepTitle(UnitStep, floorPopUnitText(*selectUnitModel_));
  storeIndex(UnitStep, row);
  nextStep();
}

void PLChooseFloorPopView::nextStep() {
  // Raised before the marker and the table are updated, as both show the new step. Only the
  // building and unit choices call this, so it stops at the floor step.
  type_ += 1;
  // To the step shown, not the column's step + 1: a choice made while the marker still slides
  // would otherwise leave it one step behind.
  leftView_->operateAnimationWithTag(static_cast<int64_t>(type_));
  tableView_->reloadData();
}

void PLChooseFloorPopView::chooseFloor(const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= floorArr_.size()) return;
  const Floor& floor = floorArr_[row];
  // Toggles, so several floors can be chosen and a second tap takes one back.
  floor->isSelect = !floor->isSelect;
  // Null when the row is not on screen; the tick is then drawn from isSelect when the cell is next
  // made.
  if (auto* cell = dynamic_cast<PLBatchRecheckChooseFloorCell*>(
          tableView_->cellForRowAtIndexPath(indexPath))) {
    cell->checkMarkButton().setSelected(floor->isSelect);
    if (floor->isSelect) cell->checkMarkButton().showAnimation();
  }
}

// Clears the choice and returns to the first step, but tells the caller nothing; the block runs
// only on confirm.
void PLChooseFloorPopView::resetAction() {
  OS_ASSERT_MAIN_THREAD();
  // Raised before the button is judged below, so the emptied choice can be confirmed. That confirm
  // passes a null building, a null unit and no floors.
  haveResetData_ = true;
  selectBuildingModel_ = nullptr;
  selectUnitModel_ = nullptr;
  for (const char* key : {"0", "1"}) lastSelectDic_[key] = "-1";
  for (const auto& floor : floorArr_) floor->isSelect = false;
  for (size_t i = 0; i < kFloorPopSteps.size(); ++i) {
    setStepTitle(static_cast<Step>(i), kFloorPopSteps[i]);
    leftView_->buttonArray()[i]->setTitleColor(PLColorFromHex(kFloorPopGrey), ui::StateNormal);
  }
  type_ = BuildingStep;
  leftView_->operateAnimationWithTag(0);
  judgeCertainButtonState();
  tableView_->reloadData();
}

void PLChooseFloorPopView::confirmAction() {
  OS_ASSERT_MAIN_THREAD();
  // Removal below may drop the last outside reference, and the block may do so earlier, so the
  // view holds itself until the end.
  auto keep = self<PLChooseFloorPopView>();
  // The block may be empty, and calling an empty one would throw. The view goes away either way.
  if (filterBlock_)
    filterBlock_(selectBuildingModel_, selectUnitModel_, drawHaveSelectedFloorsData());
  removeFromSuperview();
}
