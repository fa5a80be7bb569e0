/*
 * Turns a pick of building, unit, floor and rooms into one value with display text and filter
 * fields, and runs the page that hosts the picker. Loading the page builds the pop view from the
 * shared tree and replays the previous choice into it. A confirm comes back through a block to the
 * private handler, which makes the value, calls the opener's block and then pops the page. The pop
 * view hangs in the window, not in this page's own view, so the page has to take it down when it
 * disappears.
 */
#include "rectification/PLChooseFloorViewController.h"

#include <cstdlib>

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"

namespace {

constexpr double kChooseFloorNavBarHeight = 44;

// Whether the text is a whole number and nothing else.
bool chooseFloorIsInteger(const std::string& text) {
  if (text.empty()) return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // A lone sign is no number: for "-" the index starts at 1, which is already the size.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string chooseFloorJoined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

}  // namespace

PLFloorChoice PLFloorChoice::make(PLChooseRoomPopView::Floor building,
                                  PLChooseRoomPopView::Floor unit, PLChooseRoomPopView::Floor floor,
                                  const PLChooseRoomPopView::Floors& rooms) {
  PLFloorChoice choice;
  choice.building = std::move(building);
  choice.unit = std::move(unit);
  choice.floor = std::move(floor);
  choice.room = rooms;
  // Null rooms are skipped, but a room without a number adds an empty string, so it still counts
  // in the "共N个房间" text.
  for (const auto& room : rooms)
    if (room) choice.roomNums.push_back(room->roomNum.value_or(""));
  if (choice.building) {
    const std::string name = choice.building->buildingName.value_or("");
    // Building "3栋", unit "2", floor "5" and the single room "501" give "3栋-2单元-5楼层-501"; with two
    // rooms the tail becomes "-共2个房间".
    std::string text = name == "全部" ? "全部楼栋" : name;
    if (choice.unit && choice.unit->unit) text += "-" + *choice.unit->unit + "单元";
    if (choice.floor && choice.floor->floor) text += "-" + *choice.floor->floor + "楼层";
    if (choice.roomNums.size() == 1)
      text += "-" + chooseFloorJoined(choice.roomNums, "、");
    else if (choice.roomNums.size() > 1)
      text += "-共" + std::to_string(choice.roomNums.size()) + "个房间";
    choice.roomName = text;
    // strtoll reads leading digits only: "12a" gives 12 and a text without any gives 0. The id
    // stays unset only when the building has none.
    if (choice.building->buildingId)
      choice.buildingId = std::strtoll(choice.building->buildingId->c_str(), nullptr, 10);
  }
  // A text such as "全部" is no whole number, so the field stays unset while the display text still
  // names it.
  if (choice.unit && chooseFloorIsInteger(choice.unit->unit.value_or("")))
    choice.unitName = choice.unit->unit;
  if (choice.floor && chooseFloorIsInteger(choice.floor->floor.value_or("")))
    choice.floorNo = choice.floor->floor;
  return choice;
}

PLChooseFloorViewController::PLChooseFloorViewController(
    std::optional<PLFloorChoice> lastFloorMDic, std::shared_ptr<const PLFloorTree> floorMDic,
    ResultBlock result)
    : lastFloorMDic_(std::move(lastFloorMDic)),
      floorMDic_(std::move(floorMDic)),
      resultBlock_(std::move(result)) {}

std::shared_ptr<PLChooseFloorViewController>
PLChooseFloorViewController::initWithLastSiftConditionsChooseFloor(
    std::optional<PLFloorChoice> lastFloorMDic, std::shared_ptr<const PLFloorTree> floorMDic,
    ResultBlock result) {
  return std::make_shared<PLChooseFloorViewController>(std::move(lastFloorMDic),
                                                       std::move(floorMDic), std::move(result));
}

void PLChooseFloorViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("选择楼层");
  popView_ = PLChooseRoomPopView::initWithContentDictionary(
      floorMDic_ ? floorMDic_->content : PLChooseRoomPopView::ContentDictionary{});
  PLChooseRoomPopView::LastChoosedValue last;
  if (lastFloorMDic_) {
    last.building = lastFloorMDic_->building;
    last.unit = lastFloorMDic_->unit;
    last.floor = lastFloorMDic_->floor;
    last.room = lastFloorMDic_->room;
  }
  // Below the navigation bar, so its back button leaves without a choice.
  const double top = ui::Application::shared().statusBarFrame().height() + kChooseFloorNavBarHeight;
  // The page owns the pop view and the pop view stores this block, so a strong capture would keep
  // both alive in a cycle.
  auto weak = weakSelf<PLChooseFloorViewController>();
  popView_->showToPoint(
      ui::Point{0, top}, last,
      [weak](PLChooseRoomPopView::Floor building, PLChooseRoomPopView::Floor unit,
             PLChooseRoomPopView::Floor floor, const PLChooseRoomPopView::Floors& rooms) {
        if (auto self = weak.lock())
          self->choose(std::move(building), std::move(unit), std::move(floor), rooms);
      });
}

void PLChooseFloorViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLChooseFloorViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // Null until viewDidLoad has run.
  if (popView_) popView_->remove();
}

void PLChooseFloorViewController::choose(PLChooseRoomPopView::Floor building,
                                         PLChooseRoomPopView::Floor unit,
                                         PLChooseRoomPopView::Floor floor,
                                         const PLChooseRoomPopView::Floors& rooms) {
  const auto choice =
      PLFloorChoice::make(std::move(building), std::move(unit), std::move(floor), rooms);
  // Without a block the choice goes nowhere and the page does not pop.
  if (!resultBlock_) return;
  // Holds the page until the pop is issued, whatever references the opener's block lets go. The
  // block runs before the pop, so the opener has the choice before the page leaves.
  auto keep = self<PLChooseFloorViewController>();
  resultBlock_(choice);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
