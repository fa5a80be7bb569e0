// The building, unit and floor chooser, driven as a person uses it.
#include "inspection/house/PLChooseFloorPopView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using Floor = PLChooseFloorPopView::Floor;

// Content and last choice each get their own objects from here, so the chooser can recognise a
// remembered building by its fields, not by its pointer.
Floor floorPopBuilding(const std::string& id, const std::string& name) {
  auto b = PLFloorModel::model();
  b->buildingId = id;
  b->buildingName = name;
  return b;
}

Floor floorPopRecord(const char* json) {
  return PLFloorModel::fromDictionary(os::Value::parse(json));
}

// Building A has unit "1"; building B units "1" and "2单元"; unit B-2 has floors 3, 4 and "5层".
PLChooseFloorPopView::ContentDictionary floorPopContent() {
  PLChooseFloorPopView::ContentDictionary content;
  content.buildingList = {floorPopBuilding("a", "A栋"), floorPopBuilding("b", "B栋")};
  // Units hang on a building by buildingId, floors on a unit by buildingIdAndUnit: B栋 leads to b-1
  // and b-2, and b-2 to three floors. Some names carry their suffix already and some don't, so the
  // rows show whether it is added just once: "1" becomes 1单元, while "2单元" stays.
  content.unitList = os::Value::parse(R"([
    {"buildingId": "a", "unit": "1", "buildingIdAndUnit": "a-1"},
    {"buildingId": "b", "unit": "1", "buildingIdAndUnit": "b-1"},
    {"buildingId": "b", "unit": "2单元", "buildingIdAndUnit": "b-2"}])");
  content.floorList = os::Value::parse(R"([
    {"buildingIdAndUnit": "a-1", "floor": "3"},
    {"buildingIdAndUnit": "b-2", "floor": "3"},
    {"buildingIdAndUnit": "b-2", "floor": "4"},
    {"buildingIdAndUnit": "b-2", "floor": "5层"}])");
  return content;
}

struct FloorChoice {
  std::string building, unit;
  std::vector<std::string> floors;
  bool operator==(const FloorChoice& o) const {
    return building == o.building && unit == o.unit && floors == o.floors;
  }
};

// open() comes first, since the other helpers read through chooser. The confirm handler captures
// the scene and appends to results, so the size of results tells how often it ran.
struct FloorPopScene : WidgetScene {
  std::shared_ptr<PLChooseFloorPopView> chooser;
  std::vector<FloorChoice> results;

  void open(const PLChooseFloorPopView::LastChoosedValue& last = {}) {
    chooser = PLChooseFloorPopView::initWithContentDictionary(floorPopContent());
    chooser->showToPoint({0, 100}, last, [this](Floor b, Floor u, const auto& floors) {
      // A model that was not handed over reads "-", one handed over without its name reads "?", so
      // the two can't be confused in a comparison.
      FloorChoice r{b ? b->buildingName.value_or("?") : "-", u ? u->unit.value_or("?") : "-", {}};
      for (const auto& f : floors) r.floors.push_back(f->floor.value_or("?"));
      results.push_back(r);
    });
    settle();
  }
  void settle() {
    h.advance(0.5);
    h.pump();
  }
  ui::TableView& table() { return *chooser->tableView(); }
  // Reads the visible rows from top to bottom. Buildings and units share one cell class and floors
  // have another, hence the two casts.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const auto& path : table().indexPathsForVisibleRows()) {
      auto* cell = table().cellForRowAtIndexPath(path);
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
        out.push_back(place->batchLabel().text());
      else if (auto* floor = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
        out.push_back(floor->label().text());
    }
    return out;
  }
  // A chosen building or unit has a green title and a visible image, and the two must agree on
  // each row; a chosen floor has its check mark button selected.
  std::vector<std::string> chosen() {
    std::vector<std::string> out;
    for (const auto& path : table().indexPathsForVisibleRows()) {
      auto* cell = table().cellForRowAtIndexPath(path);
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell)) {
        const bool green = place->batchLabel().textColor() == PLColorFromHex("#00BA91");
        EXPECT_EQ(green, !place->imgView().isHidden()) << place->batchLabel().text();
        if (green) out.push_back(place->batchLabel().text());
      } else if (auto* floor = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell)) {
        if (floor->checkMarkButton().isSelected()) out.push_back(floor->label().text());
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
  // The position among the visible rows serves as the row number in section 0, which holds while
  // the table is not scrolled. A missing text ends this helper but not the test that called it.
  void pick(const std::string& text) {
    auto texts = rows();
    auto it = std::find(texts.begin(), texts.end(), text);
    ASSERT_NE(it, texts.end()) << text;
    h.tapRow(&table(), ui::IndexPath::forRow(it - texts.begin(), 0));
    settle();
  }
  // The button's selected look and its readiness to take taps must go together, whichever way they
  // stand.
  bool confirmEnabled() {
    auto* button = chooser->certainBtn();
    EXPECT_EQ(button->isSelected(), button->isUserInteractionEnabled());
    return button->isUserInteractionEnabled();
  }
  void confirm() {
    h.tap(chooser->certainBtn());
    h.pump();
  }
};

// The floors carry no buildingIdAndUnit, so they can be matched to the rows of b-2 by their text
// alone.
PLChooseFloorPopView::LastChoosedValue floorPopLastOnB() {
  return {floorPopBuilding("b", "B栋"),
          floorPopRecord(R"({"buildingId": "b", "unit": "2单元", "buildingIdAndUnit": "b-2"})"),
          {floorPopRecord(R"({"floor": "3"})"), floorPopRecord(R"({"floor": "5层"})")}};
}

TEST(PLChooseFloorPopView, OpensOnTheLastChoice) {
  struct Case {
    const char* name;
    PLChooseFloorPopView::LastChoosedValue last;
    // The step counts 0 for buildings, 1 for units and 2 for floors. A choice replaces the caption
    // of its step, but the floor step keeps 楼层 even with floors chosen.
    uint64_t step;
    std::vector<std::string> rows, chosen, steps;
    bool confirm;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, 0, {"A栋", "B栋"}, {}, {"楼栋", "单元", "楼层"}, false},
      {"building B, unit 2, floors 3 and 5",
       floorPopLastOnB(),
       2,
       {"3层", "4层", "5层"},
       {"3层", "5层"},
       {"B栋", "2单元", "楼层"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FloorPopScene s;
    s.open(c.last);
    EXPECT_EQ(s.chooser->type(), c.step);
    EXPECT_EQ(s.chooser->leftView()->selectType(), static_cast<int64_t>(c.step));
    EXPECT_EQ(s.rows(), c.rows);
    EXPECT_EQ(s.chosen(), c.chosen);
    EXPECT_EQ(s.steps(), c.steps);
    EXPECT_EQ(s.confirmEnabled(), c.confirm);
  }
}

TEST(PLChooseFloorPopView, ChoosingStepByStepConfirmsTheChosenFloors) {
  FloorPopScene s;
  s.open();
  s.pick("B栋");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"1单元", "2单元"}));
  s.pick("2单元");
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"B栋", "2单元", "楼层"}));
  s.pick("4层");
  s.pick("5层");
  ASSERT_TRUE(s.confirmEnabled());
  s.confirm();
  ASSERT_EQ(s.results.size(), 1u);
  // The handler gets the floors as the content holds them: the row tapped as 4层 comes back as "4".
  EXPECT_EQ(s.results[0], (FloorChoice{"B栋", "2单元", {"4", "5层"}}));
  EXPECT_EQ(s.chooser->superview(), nullptr);
}

TEST(PLChooseFloorPopView, AnotherBuildingClearsUnitAndFloorsTheSameKeepsThem) {
  FloorPopScene s;
  s.open(floorPopLastOnB());
  // Copied before anything is tapped, so the floor models can still be examined after the chooser
  // has dropped them.
  auto floors = s.chooser->floorArr();
  s.h.tap(s.chooser->leftView()->buttonArray()[0].get());
  s.settle();
  s.pick("B栋");
  EXPECT_EQ(s.chooser->type(), 1u);
  EXPECT_EQ(s.chosen(), (std::vector<std::string>{"2单元"}));
  EXPECT_TRUE(s.confirmEnabled());

  s.h.tap(s.chooser->leftView()->buttonArray()[0].get());
  s.settle();
  s.pick("A栋");
  EXPECT_EQ(s.chooser->type(), 1u);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"1单元"}));
  EXPECT_TRUE(s.chosen().empty());
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"A栋", "单元", "楼层"}));
  EXPECT_EQ(s.chooser->selectUnitModel(), nullptr);
  // Letting go of the list is not enough: the flag sits on the models themselves and would show
  // the floors as checked wherever they are used again.
  for (const auto& floor : floors) EXPECT_FALSE(floor->isSelect) << *floor->floor;
  EXPECT_FALSE(s.confirmEnabled());
}

TEST(PLChooseFloorPopView, ResetThenConfirmHandsNothing) {
  FloorPopScene s;
  s.open(floorPopLastOnB());
  s.h.tap(s.chooser->cancelBtn());
  s.settle();
  EXPECT_EQ(s.chooser->type(), 0u);
  EXPECT_EQ(s.steps(), (std::vector<std::string>{"楼栋", "单元", "楼层"}));
  EXPECT_TRUE(s.chosen().empty());
  // With nothing chosen, confirm works after a reset, though it is disabled when the chooser opens
  // without a last choice. That is how a person clears an earlier choice: the handler gets null
  // models and no floors.
  ASSERT_TRUE(s.confirmEnabled());
  s.confirm();
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_EQ(s.results[0], (FloorChoice{"-", "-", {}}));
}

TEST(PLChooseFloorPopView, UncheckingTheLastFloorDisablesConfirm) {
  FloorPopScene s;
  s.open(floorPopLastOnB());
  // Two floors start out checked, so the first tap leaves 5层 and confirm stays enabled; the second
  // leaves none.
  s.pick("3层");
  EXPECT_TRUE(s.confirmEnabled());
  s.pick("5层");
  EXPECT_FALSE(s.confirmEnabled());
  EXPECT_TRUE(s.results.empty());
}

}  // namespace
