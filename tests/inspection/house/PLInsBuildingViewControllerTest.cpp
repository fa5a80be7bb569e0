// The simulated-acceptance building as a person uses it: units in number order, the five state
// filters with counts, the unit chooser, a room-state change reported by another screen, and a
// room opened in the room detail.
#include "inspection/house/PLInsBuildingViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseDetailViewController.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/house/BuildingScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<std::vector<std::string>>;

// The tests insert their rooms before open(), so the screen finds them when it is pushed. The
// helpers then act through taps and pump the queue, so a check after them reads the settled
// screen.
struct InsScene : BuildingScene {
  void open() {
    openBuilding(2);
    screen = std::make_shared<PLInsBuildingViewController>();
    nav->pushViewController(screen, false);
    h.pump();
  }
  PLBuildingRoomOtherStateCell& cell() { return *screen->contenView()->otherStateCell(); }
  Texts titles() {
    Texts out;
    for (const auto& l : cell().stateLabel()) out.push_back(l->text());
    return out;
  }
  Numbers shown() { return roomNumbers(screen->contenView()->dataSource()); }
  // Tags start at 10 and the button array at 0, so tag 14 taps index 4. A tag below 10 would
  // become a huge index through the unsigned cast.
  void tapState(int64_t tag) {
    h.tap(cell().btnArray()[static_cast<std::size_t>(tag - 10)]);
    h.pump();
  }
  void openUnits() {
    h.tap(&cell().unitButton());
    h.pump();
  }
  // The row is the position in the sorted units, not the unit's number: with kRooms, row 2 is unit
  // "10" and row 3 is "无".
  void chooseUnit(int64_t row) {
    openUnits();
    h.tapRow(screen->unitSelectView()->tableView().get(), {0, row});
    h.pump();
  }
  std::shared_ptr<PLInsBuildingViewController> screen;
};

// Unit "1": three rooms to check over two floors and one passed; units "2" and "10" one room each;
// two rooms without unit.
const std::vector<BuildingRoom> kRooms = {
    {1, "1", "2", "1-201", "YZ10"},   {2, "1", "1", "1-101", "YZ10", 7},
    {3, "1", "1", "1-102", "YZ10"},   {4, "1", "1", "1-103", "YZ40"},
    {5, "2", "1", "2-101", "YZ20"},   {6, "10", "1", "10-101", "YZ30"},
    {7, nullptr, "1", "x-1", "YZ20"}, {8, nullptr, "", "x-2", "YZ10"},
};

TEST(PLInsBuildingViewController, UnitsGoByTheirNumbersWithTheRoomsWithoutUnitAsNone) {
  InsScene s;
  s.rooms(kRooms);
  s.open();
  // "9999" marks the rooms without unit and sorts as that number.
  EXPECT_EQ(s.screen->units(), (Texts{"1", "2", "10", "无"}));
  // Sorted as text, "10" would come before "2".
  EXPECT_EQ(PLInsBuildingViewController::sortedUnits({"2", "10", "1"}), (Texts{"1", "2", "10"}));
  // The digits inside a name decide: 3, 12, 9999. Plain text order would put "9999" first, ahead
  // of both letters.
  EXPECT_EQ(PLInsBuildingViewController::sortedUnits({"B12", "A3单元", "9999"}),
            (Texts{"A3单元", "B12", "无"}));
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  EXPECT_EQ(s.cell().propertyLabel().text(), "3栋");
  EXPECT_FALSE(s.cell().arrowImgView().isHidden());
  // A name that already ends in 单元 gets no second suffix, and index 0 of an empty list gives the
  // text for no unit instead of reading past the end.
  EXPECT_EQ(PLInsBuildingViewController::unitText({"3单元"}, 0), "3单元");
  EXPECT_EQ(PLInsBuildingViewController::unitText({}, 0), "无单元");
}

TEST(PLInsBuildingViewController, ABuildingWithoutRoomsHasNoUnitAndAnEmptyGrid) {
  InsScene s;
  s.open();
  EXPECT_TRUE(s.screen->units().empty());
  EXPECT_EQ(s.cell().unitLabel().text(), "无单元");
  EXPECT_TRUE(s.cell().arrowImgView().isHidden());
  EXPECT_TRUE(s.h.isVisible(s.screen->contenView()->noDataView().get()));
  EXPECT_EQ(s.titles(), (Texts{"全部(0)", "待检查(0)", "待整改(0)", "已整改(0)", "已通过(0)"}));
  // With no units there is nothing to choose from, so the tap must not even create the chooser.
  s.h.tap(&s.cell().unitButton());
  EXPECT_EQ(s.screen->unitSelectView(), nullptr);
}

TEST(PLInsBuildingViewController, EachFilterShowsItsRoomsWithCountsInTheTitles) {
  InsScene s;
  s.rooms(kRooms);
  s.open();
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  // Unit "1" holds rooms 1 to 4: three with YZ10 and one with YZ40, hence 4, 3, 0, 0 and 1. The
  // other units' rooms do not count.
  EXPECT_EQ(s.titles(), (Texts{"全部(4)", "待检查(3)", "待整改(0)", "已整改(0)", "已通过(1)"}));
  struct Case {
    int64_t tag;
    Numbers rooms;
  };
  // Each inner list is one floor. Room 1-201 is inserted first but expected last, so floors are
  // ordered by number and not by insertion. Tag 10 comes after the two empty filters to show that
  // the grid fills again.
  const Case cases[] = {
      {11, {{"1-101", "1-102"}, {"1-201"}}},          {12, {}}, {13, {}}, {14, {{"1-103"}}},
      {10, {{"1-101", "1-102", "1-103"}, {"1-201"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    s.tapState(c.tag);
    EXPECT_EQ(s.screen->stateTag(), c.tag);
    EXPECT_EQ(s.shown(), c.rooms);
    EXPECT_EQ(s.h.isVisible(s.screen->contenView()->noDataView().get()), c.rooms.empty());
  }
  // Any other tag shows nothing.
  s.screen->haveClickStateButtonWithTag(15, 0);
  // The last filter in the loop left four rooms on screen, so an empty grid means that tag 15
  // replaced them.
  EXPECT_TRUE(s.shown().empty());
}

TEST(PLInsBuildingViewController, AUnitChangeAndARoomStateReportKeepTheFilterAndRecount) {
  InsScene s;
  s.rooms(kRooms);
  s.open();
  s.tapState(11);
  // Row 3 is "无", with room 7 (YZ20) and room 8 (YZ10). Filter 11 therefore shows only x-2, and
  // the titles count 2, 1, 1, 0, 0.
  s.chooseUnit(3);
  EXPECT_EQ(s.screen->stateTag(), 11);
  EXPECT_EQ(s.screen->currentUnitIndex(), 3u);
  EXPECT_EQ(s.cell().unitLabel().text(), "无单元");
  EXPECT_EQ(s.shown(), (Numbers{{"x-2"}}));
  EXPECT_EQ(s.titles(), (Texts{"全部(2)", "待检查(1)", "待整改(1)", "已整改(0)", "已通过(0)"}));
  EXPECT_FALSE(s.cell().selectState());
  EXPECT_FALSE(s.cell().unitButton().isSelected());

  // Another screen changed a room and reports it: recounted from the loaded rooms.
  s.loaded(8)->status_code = "YZ40";
  // The status was changed on the loaded room object only, so the recount has to read the objects
  // in memory. x-2 moves from 待检查 to 已通过, the total stays 2 and the grid of filter 11 runs empty.
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
  s.h.pump();
  EXPECT_EQ(s.screen->stateTag(), 11);
  EXPECT_EQ(s.screen->currentUnitIndex(), 3u);
  EXPECT_TRUE(s.shown().empty());
  EXPECT_EQ(s.titles(), (Texts{"全部(2)", "待检查(0)", "待整改(1)", "已整改(0)", "已通过(1)"}));
}

TEST(PLInsBuildingViewController, TheSameUnitOrTheShadeClosesTheListAndRecomputesNothing) {
  InsScene s;
  s.rooms(kRooms);
  s.open();
  const Texts before = s.titles();
  // A change nobody reported: only a recount would show it.
  s.loaded(1)->status_code = "YZ40";
  // The shade is tried first, then row 0, which is the unit already chosen. A recount on either
  // way would turn 待检查(3) into 待检查(2) and 已通过(1) into 已通过(2), and the comparison with the earlier
  // titles would fail.
  for (bool shade : {false, true}) {
    SCOPED_TRACE(shade);
    s.openUnits();
    ASSERT_NE(s.screen->unitSelectView(), nullptr);
    EXPECT_TRUE(s.cell().unitButton().isSelected());
    if (shade) {
      s.h.tap(s.screen->unitSelectView()->bgButton());
    } else {
      s.h.tapRow(s.screen->unitSelectView()->tableView().get(), {0, 0});
    }
    s.h.pump();
    EXPECT_FALSE(s.h.isVisible(s.screen->unitSelectView().get()));
    EXPECT_FALSE(s.cell().selectState());
    EXPECT_FALSE(s.cell().unitButton().isSelected());
    EXPECT_EQ(s.titles(), before);
    EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  }
}

TEST(PLInsBuildingViewController, ARoomTapOpensTheDetailWithTheRoomControlsAndFloorPlan) {
  InsScene s;
  s.rooms(kRooms);
  // The id matches the 7 that room 2 carries as its last value in kRooms; that link is how the
  // detail comes by its picture.
  s.execute(
      "INSERT INTO base_project_layout (id, img_url, is_deleted) VALUES (7, 'plans/7.png', 0)");
  s.open();
  // The first item is 1-101, which is room 2, because floor 1 stands before floor 2.
  s.h.tapItem(s.screen->contenView()->collectionView().get(), ui::IndexPath::forItem(0, 0));
  s.h.advance(1);
  auto* detail = dynamic_cast<PLHouseDetailViewController*>(s.nav->topViewController());
  ASSERT_NE(detail, nullptr);
  // The detail must hold the very object the building loaded, not a copy: a status set there is
  // then what a recount here reads.
  EXPECT_EQ(detail->realRoomModel, s.loaded(2));
  EXPECT_NE(detail->knowledgeControl, nullptr);
  EXPECT_NE(detail->problemLogsControl, nullptr);
  EXPECT_EQ(detail->houseImageUrl, "plans/7.png");
  EXPECT_EQ(s.screen->houseImgUrl(), "plans/7.png");
}

// The list is opened over the window, so taking the screen off the navigation stack does not
// remove it; leaving has to close it as well.
TEST(PLInsBuildingViewController, LeavingWithTheListOpenTakesTheListAway) {
  InsScene s;
  s.rooms(kRooms);
  s.open();
  s.openUnits();
  ASSERT_TRUE(s.h.isVisible(s.screen->unitSelectView().get()));
  s.screen->popWhereFrom();
  s.h.advance(1);
  EXPECT_FALSE(s.h.isVisible(s.screen->unitSelectView().get()));
}

}  // namespace
