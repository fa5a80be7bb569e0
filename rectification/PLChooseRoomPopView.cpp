/*
 * Drives a four-step picker in which each chosen row narrows the list of the next step, from
 * building to units to floors to rooms. One table shows the level named by type_, so moving to
 * another level sets type_ and reloads the table. The narrower arrays are derived from the full
 * lists by matching keys and share their model objects. The selected models are what a confirm
 * reports, while lastSelectDic_ holds the row to mark at each level, so a change to one needs the
 * matching change to the other. An "all" row confirms at once, otherwise the confirm button does;
 * both call the filter block and then remove the view.
 */
#include "rectification/PLChooseRoomPopView.h"

#include <algorithm>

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

constexpr const char* kAll = "全部";
constexpr const char* kGreyHex = "#C8C8C8";
// Indexed by level, so the order must follow the level values. These are also the captions of
// steps with nothing chosen.
const std::vector<std::string> kStepTitles = {"楼栋", "单元", "楼层", "房间"};

bool contains(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

// Exact comparison in which a missing value equals nothing.
bool same(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a && b && *a == *b;
}

std::string buildingTitle(const PLChooseRoomPopView::Floor& building) {
  return building && building->buildingName ? *building->buildingName : kStepTitles[0];
}

// Unit "2" reads "2单元", and a text that already has the suffix is kept. Null means nothing chosen
// and gives the plain caption.
std::string unitStepTitle(const PLChooseRoomPopView::Floor& unit) {
  if (!unit) return kStepTitles[1];
  const std::string text = unit->unit.value_or("");
  return contains(unit->unit, "单元") ? text : text + "单元";
}

std::string floorStepTitle(const PLChooseRoomPopView::Floor& floor) {
  if (!floor) return kStepTitles[2];
  const std::string text = floor->floor.value_or("");
  return contains(floor->floor, "楼层") ? text : text + "楼层";
}

// Unlike the step title, a row leaves "全部" without a suffix.
std::string unitRowText(const PLFloorModel& unit) {
  const std::string text = unit.unit.value_or("");
  return contains(unit.unit, "单元") || contains(unit.unit, kAll) ? text : text + "单元";
}

// Rows use a shorter suffix than the step column: floor "5" reads "5层" here and "5楼层" there.
std::string floorRowText(const PLFloorModel& floor) {
  const std::string text = floor.floor.value_or("");
  return contains(floor.floor, "层") || contains(floor.floor, kAll) ? text : text + "层";
}

// Units, floors and rooms from here are dereferenced without a null check further down, whereas
// entries of the building list are tested first because they come ready-made from the caller.
PLChooseRoomPopView::Floors records(const os::Value& list) {
  return PLFloorModel::fromArray(list);
}

}  // namespace

std::shared_ptr<PLChooseRoomPopView> PLChooseRoomPopView::initWithContentDictionary(
    const ContentDictionary& content) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLChooseRoomPopView>();
  view->buildingList_ = content.buildingList;
  view->unitList_ = records(content.unitList);
  view->floorList_ = records(content.floorList);
  view->roomList_ = records(content.roomList);
  // "-1" means no row. Rooms have no key because several can be chosen at once; their mark is
  // isSelect on the model.
  view->lastSelectDic_ = {{"0", "-1"}, {"1", "-1"}, {"2", "-1"}};
  return view;
}

void PLChooseRoomPopView::showToPoint(ui::Point point, const LastChoosedValue& last,
                                      FilterBlock block) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  filterBlock_ = std::move(block);
  // Without a key window, or with an empty one, the view is attached nowhere, yet the steps below
  // still build and fill it.
  if (auto* window = ui::Application::shared().keyWindow(); window && !window->subviews().empty()) {
    ui::View& host = *window->subviews().front();
    host.addSubview(self<PLChooseRoomPopView>());
    makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(host).offset(point.y + 1);
      make.left().right().bottom().equalTo(host.safeAreaLayoutGuide());
    });
  }
  // The order matters: restore() writes titles into the step column that setupUI() creates, and
  // the reload must see the level and lists that restore() sets.
  setupUI();
  restore(last);
  tableView_->reloadData();
}

void PLChooseRoomPopView::remove() {
  OS_ASSERT_MAIN_THREAD();
  // Leaving the superview can release the last reference while this method is still running.
  auto keep = self<PLChooseRoomPopView>();
  removeFromSuperview();
}

// ---- building the view ----

void PLChooseRoomPopView::setupUI() {
  // The callbacks are handed to controls this view keeps, so they hold it weakly to avoid a cycle.
  std::weak_ptr<PLChooseRoomPopView> weak = weakSelf<PLChooseRoomPopView>();
  PLStepChooserLook look;
  look.stepWidth = kStepWidth;
  look.stepHeight = kStepHeight;
  look.buttonHeight = kButtonHeight;
  look.resetTag = kResetTag;
  look.confirmTag = kConfirmTag;
  look.stepTitles = kStepTitles;
  look.whiteImages = {"online_buildingwhite", "online_unitwhite", "online_floorwhite",
                      "mission_house_wt"};
  look.greyImages = {"home_stage_grey", "online_unitgrey", "online_floorgrey", "mission_house_gy"};
  look.blackImages = {"online_buildingblack", "online_unitblack", "online_floorblack",
                      "mission_houseblack"};
  auto frame = PLStepChooserFrame::build(
      *this, look, self<PLChooseRoomPopView>(), self<PLChooseRoomPopView>(),
      [weak](int64_t index) {
        auto self = weak.lock();
        if (!self) return;
        // Switching the step changes only which list is shown; the choices made so far stay.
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

// Replays an earlier choice from the top down, because each derived list depends on the model
// selected one level above. type_ ends at the deepest level given: a building and a unit without a
// floor open the unit list. Models are matched by value, since the lists may hold other objects
// than the earlier choice. When no row matches, -1 is stored: nothing is marked, but the model
// remains chosen and a confirm still reports it.
void PLChooseRoomPopView::restore(const LastChoosedValue& last) {
  if (last.building) {
    selectBuildingModel_ = last.building;
    type_ = Building;
    // The "all" entry has no id: it is found by its name.
    const auto found = std::find_if(buildingList_.begin(), buildingList_.end(), [&](auto& b) {
      return b &&
             (same(b->buildingId, last.building->buildingId) ||
              (same(b->buildingName, last.building->buildingName) && *b->buildingName == kAll));
    });
    storeIndex(Building, found == buildingList_.end() ? -1 : found - buildingList_.begin());
    deriveUnitArray();
  }
  if (last.unit) {
    selectUnitModel_ = last.unit;
    type_ = Unit;
    // The text alone is enough here, as the array has already been narrowed to the chosen
    // building.
    const auto found = std::find_if(unitArray_.begin(), unitArray_.end(),
                                    [&](auto& u) { return same(u->unit, last.unit->unit); });
    storeIndex(Unit, found == unitArray_.end() ? -1 : found - unitArray_.begin());
    deriveFloorArr();
  }
  if (last.floor) {
    selectFloorModel_ = last.floor;
    type_ = FloorLevel;
    const auto found = std::find_if(floorArr_.begin(), floorArr_.end(),
                                    [&](auto& f) { return same(f->floor, last.floor->floor); });
    storeIndex(FloorLevel, found == floorArr_.end() ? -1 : found - floorArr_.begin());
    deriveRoomArr();
  }
  // Checks the listed rooms whose number occurs in the earlier choice; earlier rooms that are not
  // in the list are left out.
  if (!last.room.empty()) {
    type_ = Room;
    for (const auto& room : roomArr_)
      for (const auto& given : last.room)
        if (given && same(room->roomNum, given->roomNum)) room->isSelect = true;
  }
  setStepTitle(Building, buildingTitle(selectBuildingModel_));
  setStepTitle(Unit, unitStepTitle(selectUnitModel_));
  setStepTitle(FloorLevel, floorStepTitle(selectFloorModel_));
  leftView_->setSelectFromIndex(static_cast<int64_t>(type_));
}

void PLChooseRoomPopView::setStepTitle(Level level, const std::string& title) {
  const auto& buttons = leftView_->buttonArray();
  if (level >= buttons.size()) return;
  buttons[level]->setTitle(title, ui::StateNormal);
  // The insets are measured on the title's laid-out size: without a layout they would centre the
  // icon over the previous title.
  buttons[level]->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*buttons[level], 0, 2);
}

// Only ever enables the button; nothing here turns it off again.
void PLChooseRoomPopView::refreshCertainBtn() {
  certainBtn_->setEnabled(true);
  certainBtn_->setSelected(true);
  certainBtn_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
}

// ---- the lists ----

void PLChooseRoomPopView::deriveUnitArray() {
  unitArray_.clear();
  for (const auto& unit : unitList_)
    if ((selectBuildingModel_ && same(unit->buildingId, selectBuildingModel_->buildingId)) ||
        contains(unit->unit, kAll))
      unitArray_.push_back(unit);
}

// Matches on the combined building and unit key, because the same floor text can occur in many
// units.
void PLChooseRoomPopView::deriveFloorArr() {
  floorArr_.clear();
  for (const auto& floor : floorList_)
    if ((selectUnitModel_ && same(floor->buildingIdAndUnit, selectUnitModel_->buildingIdAndUnit)) ||
        contains(floor->floor, kAll))
      floorArr_.push_back(floor);
}

// There is no "全部" exception at this level, and without a chosen floor the list is empty.
void PLChooseRoomPopView::deriveRoomArr() {
  roomArr_.clear();
  for (const auto& room : roomList_)
    if (selectFloorModel_ &&
        same(room->buildingIdAndUnitAndFloor, selectFloorModel_->buildingIdAndUnitAndFloor))
      roomArr_.push_back(room);
}

// Unchecks before clearing because the models are shared with roomList_: a check left on would
// show up again, and be reported, the next time the same floor is derived.
void PLChooseRoomPopView::dropRooms() {
  for (const auto& room : roomArr_) room->isSelect = false;
  roomArr_.clear();
}

// A missing key and a text that is no number both read as -1, which equals no row.
int64_t PLChooseRoomPopView::storedIndex(Level level) const {
  auto it = lastSelectDic_.find(std::to_string(level));
  if (it == lastSelectDic_.end()) return -1;
  try {
    return std::stoll(it->second);
  } catch (const std::exception&) {
    return -1;
  }
}

void PLChooseRoomPopView::storeIndex(Level level, int64_t row) {
  lastSelectDic_[std::to_string(level)] = std::to_string(row);
}

int64_t PLChooseRoomPopView::numberOfRowsInSection(ui::TableView&, int64_t) {
  switch (type_) {
    case Building:
      return static_cast<int64_t>(buildingList_.size());
    case Unit:
      return static_cast<int64_t>(unitArray_.size());
    case FloorLevel:
      return static_cast<int64_t>(floorArr_.size());
    default:
      return static_cast<int64_t>(roomArr_.size());
  }
}

std::shared_ptr<ui::TableViewCell> PLChooseRoomPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (type_ == Room) {
    auto cell = std::dynamic_pointer_cast<PLBatchRecheckChooseFloorCell>(
        tableView.dequeueReusableCellWithIdentifier("PLBatchRecheckChooseFloorCell"));
    if (!cell)
      cell = ui::Nib::loadFirst<PLBatchRecheckChooseFloorCell>("PLBatchRecheckChooseFloorCell");
    // A row beyond the list gets a blank, unchecked cell instead of an out-of-range read.
    const Floor room = row < roomArr_.size() ? roomArr_[row] : nullptr;
    cell->label().setText(room ? room->roomNum.value_or("") : "");
    cell->checkMarkButton().setSelected(room && room->isSelect);
    // The mark shows the row's state; a tap on it is a tap on the row.
    cell->checkMarkButton().setUserInteractionEnabled(false);
    return cell;
  }
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  std::string text;
  if (type_ == Building && row < buildingList_.size() && buildingList_[row])
    text = buildingList_[row]->buildingName.value_or("");
  else if (type_ == Unit && row < unitArray_.size())
    text = unitRowText(*unitArray_[row]);
  else if (type_ == FloorLevel && row < floorArr_.size())
    text = floorRowText(*floorArr_[row]);
  // The mark follows the stored row, not the selected model. Colour and visibility are set both
  // ways because a reused cell keeps the look of its former row.
  const bool chosen = storedIndex(static_cast<Level>(type_)) == indexPath.row;
  cell->batchLabel().setText(text);
  cell->batchLabel().setTextColor(PLColorFromHex(chosen ? PLMainGreenHex : "#000000"));
  cell->imgView().setImage(ui::Image::named("online_batchlist_select"));
  cell->imgView().setHidden(!chosen);
  return cell;
}

std::optional<double> PLChooseRoomPopView::heightForRowAtIndexPath(ui::TableView&,
                                                                   const ui::IndexPath&) {
  return kRowHeight;
}

// ---- reactions ----

void PLChooseRoomPopView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  // An "all" row confirms and removes the view within this call, so the view is held until it
  // returns.
  auto keep = self<PLChooseRoomPopView>();
  switch (type_) {
    case Building:
      chooseBuilding(indexPath.row);
      break;
    case Unit:
      chooseUnit(indexPath.row);
      break;
    case FloorLevel:
      chooseFloor(indexPath.row);
      break;
    default:
      chooseRoom(indexPath);
      break;
  }
}

// Compares with the stored row before overwriting it. Tapping the stored building again keeps the
// unit, floor and rooms and just moves on to the units; with row 2 stored, a tap on row 3 clears
// them first.
void PLChooseRoomPopView::chooseBuilding(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= buildingList_.size()) return;
  const Floor& building = buildingList_[static_cast<size_t>(row)];
  if (row != storedIndex(Building)) {
    // Another building: nothing below it stays chosen, so no step shows a choice of the old one.
    storeIndex(Unit, -1);
    storeIndex(FloorLevel, -1);
    selectUnitModel_ = nullptr;
    selectFloorModel_ = nullptr;
    dropRooms();
    setStepTitle(Unit, kStepTitles[Unit]);
    setStepTitle(FloorLevel, kStepTitles[FloorLevel]);
  }
  setStepTitle(Building, buildingTitle(building));
  selectBuildingModel_ = building;
  // Needs selectBuildingModel_ set just above. For the same building it yields the same rows, so
  // the stored unit row still fits.
  deriveUnitArray();
  refreshCertainBtn();
  // Cleared here as well, since a repeated tap on the same row skips the reset above. The block
  // then gets the "全部" building with no unit, floor or rooms.
  if (building && contains(building->buildingName, kAll)) {
    selectUnitModel_ = nullptr;
    selectFloorModel_ = nullptr;
    dropRooms();
    storeIndex(Building, row);
    confirmAction();
    return;
  }
  storeIndex(Building, row);
  type_ = Unit;
  // To the level shown, not the column's step + 1: a choice made while the marker still slides
  // would otherwise leave it one step behind.
  leftView_->operateAnimationWithTag(static_cast<int64_t>(type_));
  tableView_->reloadData();
}

void PLChooseRoomPopView::chooseUnit(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= unitArray_.size()) return;
  if (row != storedIndex(Unit)) {
    // Set before the floors are derived, as deriveFloorArr() reads it. On a repeated tap the old
    // model, floor and rooms all stay.
    selectUnitModel_ = unitArray_[static_cast<size_t>(row)];
    storeIndex(FloorLevel, -1);
    deriveFloorArr();
    // Another unit: the floor of the old one is no longer chosen.
    selectFloorModel_ = nullptr;
    dropRooms();
    setStepTitle(FloorLevel, kStepTitles[FloorLevel]);
  }
  setStepTitle(Unit, unitStepTitle(selectUnitModel_));
  refreshCertainBtn();
  // An "all" unit ends the choice here: the block gets the building and this unit, with a null
  // floor and no rooms.
  if (selectUnitModel_ && contains(selectUnitModel_->unit, kAll)) {
    selectFloorModel_ = nullptr;
    dropRooms();
    storeIndex(Unit, row);
    confirmAction();
    return;
  }
  storeIndex(Unit, row);
  type_ = FloorLevel;
  leftView_->operateAnimationWithTag(static_cast<int64_t>(type_));
  tableView_->reloadData();
}

void PLChooseRoomPopView::chooseFloor(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= floorArr_.size()) return;
  if (row != storedIndex(FloorLevel)) {
    // Must come before deriveRoomArr(): the other way round, the old rooms would leave the list
    // still checked and the new ones would be cleared.
    dropRooms();
    selectFloorModel_ = floorArr_[static_cast<size_t>(row)];
    deriveRoomArr();
  }
  setStepTitle(FloorLevel, floorStepTitle(selectFloorModel_));
  refreshCertainBtn();
  // Also drops the rooms just derived, so an "all" floor is reported without any.
  if (selectFloorModel_ && contains(selectFloorModel_->floor, kAll)) {
    dropRooms();
    storeIndex(FloorLevel, row);
    confirmAction();
    return;
  }
  storeIndex(FloorLevel, row);
  type_ = Room;
  leftView_->operateAnimationWithTag(static_cast<int64_t>(type_));
  tableView_->reloadData();
}

// Toggles one room, leaving the others as they are and the step unchanged. A negative row turns
// into a huge unsigned value and fails the bounds test.
void PLChooseRoomPopView::chooseRoom(const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= roomArr_.size()) return;
  const Floor& room = roomArr_[row];
  room->isSelect = !room->isSelect;
  // Updates the one cell in place, so the check can animate without a reload. If no such cell is
  // returned, the mark is read from isSelect when the row is next built.
  if (auto* cell = dynamic_cast<PLBatchRecheckChooseFloorCell*>(
          tableView_->cellForRowAtIndexPath(indexPath))) {
    cell->checkMarkButton().setSelected(room->isSelect);
    if (room->isSelect) cell->checkMarkButton().showAnimation();
  }
  refreshCertainBtn();
}

// Clears the choice but neither calls the filter block nor closes the view. The opener learns of
// it only through a later confirm, which then passes null models and no rooms.
void PLChooseRoomPopView::resetAction() {
  OS_ASSERT_MAIN_THREAD();
  selectBuildingModel_ = nullptr;
  selectUnitModel_ = nullptr;
  selectFloorModel_ = nullptr;
  for (const char* key : {"0", "1", "2"}) lastSelectDic_[key] = "-1";
  // The rooms stay listed but unchecked: a confirm now reports none.
  for (const auto& room : roomArr_) room->isSelect = false;
  for (size_t i = 0; i < kStepTitles.size(); ++i) {
    setStepTitle(static_cast<Level>(i), kStepTitles[i]);
    leftView_->buttonArray()[i]->setTitleColor(PLColorFromHex(kGreyHex), ui::StateNormal);
  }
  type_ = Building;
  leftView_->operateAnimationWithTag(0);
  // Keeps the button usable so that the emptied choice can be confirmed.
  refreshCertainBtn();
  tableView_->reloadData();
}

// Reached from the confirm button and from the "all" rows. Levels without a choice are passed as
// null, and the rooms come in list order, not in the order they were tapped.
void PLChooseRoomPopView::confirmAction() {
  OS_ASSERT_MAIN_THREAD();
  // The filter block may lead its owner to remove and release this view, so it is held until the
  // last line has run.
  auto keep = self<PLChooseRoomPopView>();
  Floors rooms;
  for (const auto& room : roomArr_)
    if (room->isSelect) rooms.push_back(room);
  if (filterBlock_) filterBlock_(selectBuildingModel_, selectUnitModel_, selectFloorModel_, rooms);
  removeFromSuperview();
}
