// The place chooser, driven as a person uses it: rows, steps, reset and confirm.
#include "rectification/PLChooseRoomPopView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/support/ui/StepColumn.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using Floor = PLChooseRoomPopView::Floor;

// The "全部" entry is built without an id, as it stands for no single building.
Floor building(std::optional<std::string> id, const std::string& name) {
  auto b = PLFloorModel::model();
  b->buildingId = std::move(id);
  b->buildingName = name;
  return b;
}

// Two buildings; building 1 has units "1" and "2单元", building 2 a unit "1"; floors "5" and "6层"
// in unit 1-1 and "5" in unit 2-1, with rooms on each.
PLChooseRoomPopView::ContentDictionary batch() {
  // The four lists are flat and joined by keys: a unit names its buildingId, a floor its
  // buildingIdAndUnit and a room its buildingIdAndUnitAndFloor. Floor "6层" of unit 1-1 has the key
  // "1-1-6", and room 601 points to it. The "全部" entries have no parent key, yet they show under
  // every building and unit; rooms have no such entry.
  PLChooseRoomPopView::ContentDictionary content;
  content.buildingList = {building(std::nullopt, "全部"), building("1", "1栋"),
                          building("2", "2栋")};
  content.unitList = os::Value::parse(R"([
    {"unit": "全部"},
    {"buildingId": "1", "unit": "1", "buildingIdAndUnit": "1-1"},
    {"buildingId": "1", "unit": "2单元", "buildingIdAndUnit": "1-2"},
    {"buildingId": "2", "unit": "1", "buildingIdAndUnit": "2-1"}])");
  content.floorList = os::Value::parse(R"([
    {"floor": "全部"},
    {"buildingIdAndUnit": "1-1", "floor": "5", "buildingIdAndUnitAndFloor": "1-1-5"},
    {"buildingIdAndUnit": "1-1", "floor": "6层", "buildingIdAndUnitAndFloor": "1-1-6"},
    {"buildingIdAndUnit": "2-1", "floor": "5", "buildingIdAndUnitAndFloor": "2-1-5"}])");
  content.roomList = os::Value::parse(R"([
    {"buildingIdAndUnitAndFloor": "1-1-5", "roomNum": "501"},
    {"buildingIdAndUnitAndFloor": "1-1-5", "roomNum": "502"},
    {"buildingIdAndUnitAndFloor": "1-1-6", "roomNum": "601"},
    {"buildingIdAndUnitAndFloor": "2-1-5", "roomNum": "501"}])");
  return content;
}

// What the result block received, as texts ("-" for nil).
struct Result {
  std::string building, unit, floor;
  std::vector<std::string> rooms;
  // Lets a test compare a whole result at once, the order of the rooms included.
  bool operator==(const Result& o) const {
    return building == o.building && unit == o.unit && floor == o.floor && rooms == o.rooms;
  }
};

// Gives GoogleTest a readable form for failures, such as 1栋/1/5/[502 ].
std::ostream& operator<<(std::ostream& out, const Result& r) {
  out << r.building << "/" << r.unit << "/" << r.floor << "/[";
  for (const auto& room : r.rooms) out << room << " ";
  return out << "]";
}

// Opens the chooser over the content above and turns what its block receives into texts. The
// helpers find rows by what is written on them, so the tests read as a person's taps and do not
// depend on row numbers.
struct ChooserScene : WidgetScene {
  std::shared_ptr<PLChooseRoomPopView> chooser;
  std::vector<Result> results;

  void open(const PLChooseRoomPopView::LastChoosedValue& last = {}, double y = 100) {
    chooser = PLChooseRoomPopView::initWithContentDictionary(batch());
    chooser->showToPoint({0, y}, last, [this](Floor b, Floor u, Floor f, const auto& rooms) {
      // "-" means that no place was handed over, "?" that one was but lacks its text. The texts
      // are the data's own and not the ones on screen: unit "1" is reported as "1" though its row
      // reads "1单元".
      Result r{b ? b->buildingName.value_or("?") : "-",
               u ? u->unit.value_or("?") : "-",
               f ? f->floor.value_or("?") : "-",
               {}};
      for (const auto& room : rooms) r.rooms.push_back(room->roomNum.value_or("?"));
      results.push_back(r);
    });
    settle();
  }
  // Lets the step marker finish sliding and the list lay out again.
  void settle() {
    h.advance(0.5);
    h.pump();
  }
  ui::TableView& table() { return *chooser->tableView(); }
  // The texts of the rows on screen, in order.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const auto& path : table().indexPathsForVisibleRows()) {
      auto* cell = table().cellForRowAtIndexPath(path);
      // Buildings, units and floors share one cell type and rooms have another, so the texts have
      // to be read from both.
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
        out.push_back(place->batchLabel().text());
      else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
        out.push_back(room->label().text());
    }
    return out;
  }
  // The rows shown as chosen: a green text with its check, or a checked room.
  std::vector<std::string> chosen() {
    std::vector<std::string> out;
    for (const auto& path : table().indexPathsForVisibleRows()) {
      auto* cell = table().cellForRowAtIndexPath(path);
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell)) {
        bool green = place->batchLabel().textColor() == PLColorFromHex("#00BA91");
        // The green text and the check must agree in every place row, chosen or not, so each call
        // of this helper tests that as well.
        EXPECT_EQ(green, !place->imgView().isHidden()) << place->batchLabel().text();
        if (green) out.push_back(place->batchLabel().text());
      } else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell)) {
        if (room->checkMarkButton().isSelected()) out.push_back(room->label().text());
      }
    }
    return out;
  }
  std::vector<std::string> steps() {
    std::vector<std::string> out;
    for (const auto& button : chooser->leftView()->buttonArray())
      out.push_back(button->titleForState(ui::StateNormal).value_or(""));
    return out;
  }
  // Taps the row that shows the text.
  void pick(const std::string& text) {
    // The position among the visible rows is used as the row number, which holds only while the
    // list is at its top; the short lists here do not need to scroll.
    auto texts = rows();
    auto it = std::find(texts.begin(), texts.end(), text);
    ASSERT_NE(it, texts.end()) << text;
    h.tapRow(&table(), ui::IndexPath::forRow(it - texts.begin(), 0));
    settle();
  }
  // Building 1, unit 1, floor 5: the rooms 501 and 502 show.
  void toFloor5() {
    for (const char* row : {"1栋", "1单元", "5层"}) pick(row);
  }
  void step(size_t index) {
    // Steps count from 0: building, unit, floor and room. A tap on a step that is not open yet
    // changes nothing, which some tests rely on.
    h.tap(chooser->leftView()->buttonArray().at(index).get());
    settle();
  }
  void confirm() {
    h.tap(chooser->certainBtn());
    h.pump();
  }
  // The chooser leaves its superview when it closes, while the scene still holds it, so its state
  // can be read afterwards.
  bool isOpen() const { return chooser->superview() != nullptr; }
};

// The titles of the steps before a choice is written into them.
const std::vector<std::string> kDefaultSteps = {"楼栋", "单元", "楼层", "房间"};

TEST(PLChooseRoomPopView, OpensWhereTheLastResultLeftOff) {
  auto b1 = building("1", "1栋");
  auto unit = PLFloorModel::fromDictionary(
      os::Value::parse(R"({"buildingId": "1", "unit": "1", "buildingIdAndUnit": "1-1"})"));
  auto floor = PLFloorModel::fromDictionary(os::Value::parse(
      R"({"buildingIdAndUnit": "1-1", "floor": "5", "buildingIdAndUnitAndFloor": "1-1-5"})"));
  // This room has only its number, yet its row must show as chosen, so a restored room is
  // recognised by the number among the rooms of the restored floor.
  auto room = PLFloorModel::fromDictionary(os::Value::parse(R"({"roomNum": "502"})"));
  struct Case {
    const char* name;
    PLChooseRoomPopView::LastChoosedValue last;
    uint64_t level;
    std::vector<std::string> rows, chosen, steps;
  };
  // The chooser opens at the deepest list that still shows a choice: level 3 when rooms were
  // chosen, level 2 when the choice ended at a floor, and level 0 for all buildings or for no
  // earlier result.
  const std::vector<Case> cases = {
      {"nothing", {}, 0, {"全部", "1栋", "2栋"}, {}, kDefaultSteps},
      {"building, unit and floor",
       {b1, unit, floor, {}},
       2,
       {"全部", "5层", "6层"},
       {"5层"},
       {"1栋", "1单元", "5楼层", "房间"}},
      {"rooms",
       {b1, unit, floor, {room}},
       3,
       {"501", "502"},
       {"502"},
       {"1栋", "1单元", "5楼层", "房间"}},
      {"all buildings",
       {building(std::nullopt, "全部"), nullptr, nullptr, {}},
       0,
       {"全部", "1栋", "2栋"},
       {"全部"},
       {"全部", "单元", "楼层", "房间"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    s.open(c.last);
    EXPECT_EQ(s.chooser->type(), c.level);
    EXPECT_EQ(s.chooser->leftView()->selectType(), static_cast<int64_t>(c.level));
    EXPECT_EQ(s.rows(), c.rows);
    EXPECT_EQ(s.chosen(), c.chosen);
    EXPECT_EQ(s.steps(), c.steps);
    // Restoring a choice is not a result; the block must wait for the user.
    EXPECT_TRUE(s.results.empty());
  }
}

TEST(PLChooseRoomPopView, TheAllBuildingRestoredLeavesOnlyTheAllUnit) {
  ChooserScene s;
  s.open({building(std::nullopt, "全部"), nullptr, nullptr, {}});
  // With all buildings there is no single building whose units could be listed, so only the "全部"
  // unit remains.
  ASSERT_EQ(s.chooser->unitArray().size(), 1u);
  EXPECT_EQ(s.chooser->unitArray()[0]->unit, "全部");
}

TEST(PLChooseRoomPopView, UnitsAndFloorsReadAsUnitsAndFloorsInListAndStep) {
  ChooserScene s;
  s.open();
  s.pick("1栋");
  // Unit "1" gets its "单元" in the row, while "2单元" already has it and is left alone. Floors work
  // alike with "层" below: "5" reads "5层" and "6层" stays.
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"全部", "1单元", "2单元"}));
  s.pick("1单元");
  EXPECT_EQ(s.steps()[1], "1单元");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"全部", "5层", "6层"}));

  struct Case {
    const char* unit;
    const char* floor;
    const char* unitStep;
    const char* floorStep;
  };
  // A step's title follows its own rule. "单元" is added only where it is missing, so "1" becomes
  // "1单元" and "2单元" stays, but "楼层" is added to whatever the floor says: "5" gives "5楼层" and "5层"
  // gives "5层楼层". Without a floor the step keeps its plain "楼层".
  for (const auto& c : {Case{"1", "5", "1单元", "5楼层"}, Case{"2单元", "5层", "2单元", "5层楼层"},
                        Case{"全部", nullptr, "全部单元", "楼层"}}) {
    SCOPED_TRACE(c.unit);
    ChooserScene r;
    auto unit = PLFloorModel::model();
    unit->unit = c.unit;
    Floor floor;
    if (c.floor) {
      floor = PLFloorModel::model();
      floor->floor = c.floor;
    }
    r.open({building("1", "1栋"), unit, floor, {}});
    EXPECT_EQ(r.steps(), (std::vector<std::string>{"1栋", c.unitStep, c.floorStep, "房间"}));
  }
}

// A step's icon stays centred over the title a choice writes into it, longer or shorter than the
// step's own.
TEST(PLChooseRoomPopView, EachStepsIconStandsCentredOverItsNewTitle) {
  ChooserScene s;
  s.open();
  for (const char* row : {"1栋", "1单元", "5层"}) {
    SCOPED_TRACE(row);
    s.pick(row);
    // Checked after every choice, because each one writes a new title into a step and the icon
    // must be placed again for its width.
    expectIconsCentredOverTitles(*s.chooser->leftView());
  }
}

TEST(PLChooseRoomPopView, AnAllEntryConfirmsAtOnce) {
  struct Case {
    std::vector<std::string> taps;
    Result result;
  };
  // "全部" ends the choice at its own level: the places above it are reported, it is reported
  // itself, and everything below stays "-". No confirm tap is made here; the chooser closes by
  // itself.
  for (const auto& c :
       {Case{{"全部"}, {"全部", "-", "-", {}}}, Case{{"1栋", "全部"}, {"1栋", "全部", "-", {}}},
        Case{{"1栋", "1单元", "全部"}, {"1栋", "1", "全部", {}}}}) {
    SCOPED_TRACE(c.taps.size());
    ChooserScene s;
    s.open();
    for (const auto& tap : c.taps) s.pick(tap);
    EXPECT_EQ(s.results, std::vector<Result>{c.result});
    EXPECT_FALSE(s.isOpen());
  }
}

TEST(PLChooseRoomPopView, ConfirmReportsTheCheckedRoomsOfTheChosenFloorOnly) {
  ChooserScene s;
  s.open();
  s.toFloor5();
  EXPECT_EQ(s.steps()[2], "5楼层");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"501", "502"}));
  // Two taps on 502 check and clear it, so rooms can be checked side by side and only 501 is left.
  s.pick("501");
  s.pick("502");
  s.pick("502");
  EXPECT_EQ(s.chosen(), std::vector<std::string>{"501"});
  // Another floor: the rooms of floor 5 lose their marks.
  s.step(2);
  s.pick("6层");
  EXPECT_EQ(s.steps()[2], "6层楼层");
  // Room 601 is checked here, then floor 5 and floor 6 are chosen again. If its mark had survived,
  // the later tap on 601 would clear it and the result would have no room.
  s.pick("601");
  s.step(2);
  s.pick("5层");
  EXPECT_TRUE(s.chosen().empty());
  s.step(2);
  s.pick("6层");
  s.pick("601");
  s.confirm();
  // Room 501, checked first of all, must not be in the result, since it belongs to a floor that is
  // no longer chosen.
  EXPECT_EQ(s.results, (std::vector<Result>{{"1栋", "1", "6层", {"601"}}}));
  EXPECT_FALSE(s.isOpen());
}

TEST(PLChooseRoomPopView, CheckingARoomFlashesItsMarkAndLightsTheConfirmButton) {
  ChooserScene s;
  s.open();
  auto& confirm = *s.chooser->certainBtn();
  EXPECT_FALSE(confirm.isSelected());
  EXPECT_EQ(confirm.currentImage()->name(), "online_confirmgrey");
  // The choice of places down to the floor is enough to light the button; no room has been checked
  // at this point.
  s.toFloor5();
  EXPECT_TRUE(confirm.isSelected());
  EXPECT_EQ(confirm.backgroundColor(), PLColorFromHex("#00BA91"));
  EXPECT_EQ(confirm.currentTitleColor(), PLColorFromHex("#FFFFFF"));
  EXPECT_EQ(confirm.currentImage()->name(), "online_confirmwhite");

  auto* cell = dynamic_cast<PLBatchRecheckChooseFloorCell*>(
      s.table().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_NE(cell, nullptr);
  // Tapped directly and not through pick(), whose settle() runs the clock for half a second: by
  // then the flash would be over and its start could not be seen.
  s.h.tapRow(&s.table(), ui::IndexPath::forRow(0, 0));
  EXPECT_TRUE(cell->checkMarkButton().isSelected());
  EXPECT_EQ(cell->checkMarkButton().animationViewPosition().alpha(), 1);
  // The flash has faded out within 0.3 seconds, while the check itself stays.
  s.h.advance(0.3);
  EXPECT_EQ(cell->checkMarkButton().animationViewPosition().alpha(), 0);
  // Clearing it plays nothing.
  s.h.tapRow(&s.table(), ui::IndexPath::forRow(0, 0));
  EXPECT_FALSE(cell->checkMarkButton().isSelected());
  EXPECT_EQ(cell->checkMarkButton().animationViewPosition().alpha(), 0);
}

TEST(PLChooseRoomPopView, ConfirmWithNothingChosenReportsNothing) {
  ChooserScene s;
  s.open();
  s.confirm();
  // Confirm works without a choice: the block is still called, with no places and no rooms, and
  // the chooser closes.
  EXPECT_EQ(s.results, (std::vector<Result>{{"-", "-", "-", {}}}));
  EXPECT_FALSE(s.isOpen());
}

TEST(PLChooseRoomPopView, ResetClearsEverythingButWaitsForConfirm) {
  ChooserScene s;
  s.open();
  s.toFloor5();
  s.pick("501");
  // The cancel button is the reset button here. It returns to the building list but keeps the
  // chooser open and calls no block.
  s.h.tap(s.chooser->cancelBtn());
  s.settle();
  EXPECT_TRUE(s.isOpen());
  EXPECT_TRUE(s.results.empty());
  EXPECT_EQ(s.chooser->type(), 0u);
  EXPECT_EQ(s.chooser->leftView()->selectType(), 0);
  EXPECT_EQ(s.steps(), kDefaultSteps);
  // Starts at 1 because the first step is the current one and has another colour; the three after
  // it must be greyed as out of reach.
  for (size_t i = 1; i < 4; ++i)
    EXPECT_EQ(s.chooser->leftView()->buttonArray()[i]->currentTitleColor(),
              PLColorFromHex("#C8C8C8"));
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"全部", "1栋", "2栋"}));
  EXPECT_TRUE(s.chosen().empty());
  // No step past the first can be reached any more.
  s.step(1);
  EXPECT_EQ(s.chooser->type(), 0u);
  // The result shows that the reset cleared the stored choice too, and not only the titles and
  // marks.
  s.confirm();
  EXPECT_EQ(s.results, (std::vector<Result>{{"-", "-", "-", {}}}));
}

TEST(PLChooseRoomPopView, AnotherBuildingDropsTheUnitFloorAndRoomsOfTheFirst) {
  ChooserScene s;
  s.open();
  s.toFloor5();
  s.pick("501");
  s.step(0);
  // Building 2 has a unit "1" with a floor "5" and a room "501" as well. A choice carried over by
  // its text alone would look valid here, so the empty marks show that it was really dropped.
  s.pick("2栋");
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"2栋", "单元", "楼层", "房间"}));
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"全部", "1单元"}));
  EXPECT_TRUE(s.chosen().empty());
  // The floor step opens only once a unit of this building is chosen.
  s.step(2);
  EXPECT_EQ(s.chooser->type(), 1u);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"全部", "1单元"}));
  s.confirm();
  // Only the new building is reported; nothing of building 1 may come along with it.
  EXPECT_EQ(s.results, (std::vector<Result>{{"2栋", "-", "-", {}}}));
}

TEST(PLChooseRoomPopView, AnotherUnitDropsTheFloorOfTheFirst) {
  ChooserScene s;
  s.open();
  s.toFloor5();
  s.pick("501");
  s.step(1);
  // This unit has the same building, so the building's title stays and only the floor and rooms
  // below the unit are dropped.
  s.pick("2单元");
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"1栋", "2单元", "楼层", "房间"}));
  s.confirm();
  EXPECT_EQ(s.results, (std::vector<Result>{{"1栋", "2单元", "-", {}}}));
}

TEST(PLChooseRoomPopView, TheSameBuildingOrUnitAgainKeepsWhatWasChosenUnderIt) {
  ChooserScene s;
  s.open();
  s.toFloor5();
  s.pick("502");
  s.step(0);
  // Picking the building that is already chosen moves on to its units without clearing them,
  // unlike the pick of another building. The same holds for the unit picked next.
  s.pick("1栋");
  EXPECT_EQ(s.chosen(), std::vector<std::string>{"1单元"});
  s.pick("1单元");
  EXPECT_EQ(s.chosen(), std::vector<std::string>{"5层"});
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"1栋", "1单元", "5楼层", "房间"}));
  // Confirmed from the floor list without opening the rooms again, and room 502 is still reported.
  s.confirm();
  EXPECT_EQ(s.results, (std::vector<Result>{{"1栋", "1", "5", {"502"}}}));
}

TEST(PLChooseRoomPopView, HangsUnderTheGivenPointDownToTheSafeBottom) {
  ChooserScene s;
  s.open({}, 150);
  // Converting to a null view gives the frame in the window's coordinates, whatever view the
  // chooser was added to.
  const ui::Rect frame = s.chooser->convertRectTo(s.chooser->bounds(), nullptr);
  // The top lies one point under the given 150. The height ends at the bottom safe area of 34 on a
  // screen 812 high: 812 - 34 - 151 = 627.
  EXPECT_EQ(frame, ui::Rect(0, 151, 375, 812 - 34 - 151));
  const double h = frame.height();
  EXPECT_EQ(s.chooser->leftView()->frame(), ui::Rect(0, 0, 93.5, 384));
  // The columns fill the width without a gap: 93.5 for the steps, 0.5 for the line, and the list
  // from 94 to 375. The two buttons below take 150 + 225 = 375, in the last 56 points of the
  // height.
  EXPECT_EQ(s.chooser->middleLine()->frame(), ui::Rect(93.5, 0, 0.5, h - 56));
  EXPECT_EQ(s.table().frame(), ui::Rect(94, 0, 375 - 94, h - 56));
  EXPECT_EQ(s.chooser->cancelBtn()->frame(), ui::Rect(0, h - 56, 150, 56));
  EXPECT_EQ(s.chooser->certainBtn()->frame(), ui::Rect(150, h - 56, 225, 56));
  EXPECT_EQ(s.chooser->cancelBtn()->currentTitle(), "重置");
  EXPECT_EQ(s.chooser->certainBtn()->currentTitle(), "确定");
  EXPECT_EQ(s.chooser->cancelBtn()->tag(), 10);
  EXPECT_EQ(s.chooser->certainBtn()->tag(), 11);
  // Removing it gives no result.
  s.chooser->remove();
  EXPECT_FALSE(s.isOpen());
  EXPECT_TRUE(s.results.empty());
}

}  // namespace
