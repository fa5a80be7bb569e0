// The spaces of an opened second-line building as a person uses them: the two room-type tabs, the
// units in number order with the public-facility rooms in every unit, the unit chooser, the state
// filters with counts, the upload warning, the tile heights and floor headers, a room-state change
// reported by the check list, and a room opened in its area check.
#include "inspection/rx/PLRXBuildingViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLAreaCheckViewController.h"
#include "inspection/rx/PLRXHouseCollectionViewCell.h"
#include "inspection/rx/PLRXSpaceViewController.h"
#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/rx/RXRoomScene.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

using Texts = std::vector<std::string>;

// A room row: id, unit (nullptr: none), floor, house number, state, room type.
struct BuildingRoomRow {
  int id;
  const char* unit;
  const char* floor;
  const char* house;
  const char* status;
  // Type 2 is what the first tab shows and type 1 what the second shows, so a row that leaves the
  // type out lands on the first tab.
  int type = 2;
};

// Builds one script: the table, then an INSERT per room. Every row belongs to batch 5 and company
// 7, is not deleted and has floor_sort 0. The texts are pasted in unescaped, so a value with a
// single quote would break the script.
std::string roomRows(const std::vector<BuildingRoomRow>& rooms) {
  std::string sql =
      "CREATE TABLE rx_cka_batch_room (id INTEGER, batch_id TEXT, room_id TEXT, name TEXT,"
      " contract_house_id TEXT, space_point_type TEXT, sales_floor TEXT, unit_name TEXT,"
      " room_type INTEGER, check_status TEXT, company_id TEXT, floor_sort INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);";
  // The unit brings its own quotes because a missing one must become SQL NULL, not the text
  // 'NULL'. The temporary string behind c_str() lives until the whole format statement ends, so
  // the pointer stays valid during the call.
  for (const auto& r : rooms)
    sql += os::format(
        "INSERT INTO rx_cka_batch_room (id, batch_id, room_id, name, contract_house_id,"
        " space_point_type, sales_floor, unit_name, room_type, check_status, company_id,"
        " floor_sort, upflag, is_deleted) VALUES (%d, '5', 'R%d', '房间%d', '%@', '卧室', '%@',"
        " %@, %d, '%@', '7', 0, 4, 0);",
        r.id, r.id, r.id, r.house, r.floor,
        r.unit ? (std::string("'") + r.unit + "'").c_str() : "NULL", r.type, r.status);
  return sql;
}

// `count` problems waiting for upload.
std::string pendingProblems(int count) {
  std::string sql;
  // The deletion mark alternates with i % 2: for 201 rows, 101 are live and 100 are deleted. A
  // threshold test with these rows therefore also shows that deleted problems count. The order
  // table is not created here and must already exist when the script runs.
  for (int i = 0; i < count; ++i)
    sql += os::format(
        "INSERT INTO rx_cka_batch_check_order (batch_id, unid, room_id, upflag, is_deleted)"
        " VALUES ('5', 'P%d', 'R1', 2, %d);",
        i, i % 2);
  return sql;
}

// Call open() before any other helper: they reach the screen through space, which is null until
// then. The extra SQL in more runs after the room rows.
struct BuildingScene : RXRoomScene {
  explicit BuildingScene(const std::vector<BuildingRoomRow>& rooms, const std::string& more = "")
      : RXRoomScene(roomRows(rooms) + more) {}

  void open() {
    space = push(std::make_shared<PLRXSpaceViewController>());
    h.pump();
  }
  // Gives null when the tab holds no controller of this type. cell(), shown() and tiles() use the
  // result unchecked, so a test that doubts it should assert on it first.
  PLRXBuildingViewController* screen(int64_t tab = 0) {
    return dynamic_cast<PLRXBuildingViewController*>(space->listAtIndex(tab));
  }
  PLBuildingRoomStateCell& cell(int64_t tab = 0) { return *screen(tab)->contenView()->stateCell(); }
  Texts titles() {
    Texts out;
    for (const auto& l : cell().stateLabel()) out.push_back(l->text());
    return out;
  }
  // House numbers of the tiles on screen, by floor header.
  Texts shown() {
    // Reads the content view's data source instead of its cells, so rooms scrolled out of sight
    // are listed too. Each floor needs at least one room, as its title comes from front(). A line
    // looks like "楼层：2: 201 202".
    h.pump();
    Texts out;
    const auto& floors = screen()->contenView()->dataSource();
    for (const auto& floor : floors) {
      std::string line = PLRXBuildingContentView::floorTitle(*floor.front()) + ":";
      for (const auto& room : floor) line += " " + room->contract_house_id.value_or("");
      out.push_back(line);
    }
    return out;
  }
  // Lists what can really be seen: cells of the tile class that the harness finds visible. The
  // result is sorted, so tests compare which rooms show and not their order in the grid.
  Texts tiles() {
    h.pump();
    Texts out;
    for (auto* c : screen()->contenView()->collectionView()->visibleCells())
      if (auto* tile = dynamic_cast<PLRXHouseCollectionViewCell*>(c); tile && h.isVisible(tile))
        out.push_back(tile->titleLabel().text());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Button tags start at 10 and follow the order of the titles: 10 all, 11 waiting, 12 in
  // progress, 13 done. Tag 12 thus taps button 2; a tag below 10 would give a huge index.
  void tapState(int64_t tag) {
    h.tap(cell().btnArray()[static_cast<std::size_t>(tag - 10)]);
    h.pump();
  }
  void openUnits() {
    h.tap(&cell().unitButton());
    h.pump();
  }
  // The row is an index into units(), so in kUnitRooms row 2 is "10". At least two units are
  // needed: with fewer, the tap leaves unitSelectView() null and the row tap would dereference it.
  void chooseUnit(int64_t row) {
    openUnits();
    h.tapRow(screen()->unitSelectView()->tableView().get(), {0, row});
    h.pump();
  }
  // Moves the time on before looking, so the answer describes the screen after a tab change or a
  // closed warning has settled. The label must match the whole text.
  bool warned() {
    h.advance(1);
    return h.find<ui::Label>([](const ui::Label& l) {
      return l.text() == "待上传数据超过200条，请及时上传，以免数据丢失";
    }) != nullptr;
  }

  std::shared_ptr<PLRXSpaceViewController> space;
};

// Units "10", "2", "1" and rooms without a unit; two public-facility rooms.
const std::vector<BuildingRoomRow> kUnitRooms = {
    {1, "10", "1", "10-101", "1"},   {2, "2", "1", "2-101", "1"},
    {3, "1", "2", "1-201", "2"},     {4, "1", "1", "1-101", "3"},
    {5, nullptr, "1", "x-101", "1"}, {6, "公共设施", "公共设施", "P-1", "1"},
    {7, "1", "1", "1-102", "1", 1},
};

// Unit "1" shows three rooms of type 2: 1-201 in state 2, 1-101 in state 3 and the public P-1 in
// state 1, hence the counts 3, 1, 1, 1. Room 1-102 is of type 1 and stays out.
TEST(PLRXBuildingViewController, UnitsGoByNumberAndTheFirstShowsItsRoomsWithThePublicOnes) {
  BuildingScene s(kUnitRooms);
  s.open();
  ASSERT_NE(s.screen(), nullptr);
  EXPECT_EQ(s.screen()->roomType(), "2");
  // Ordered as text, "10" would come before "2". The room with a NULL unit is listed as "无" at the
  // end, and "公共设施" is not offered as a unit.
  EXPECT_EQ(s.screen()->units(), (Texts{"1", "2", "10", "无"}));
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  EXPECT_EQ(s.cell().propertyLabel().text(), "无");
  EXPECT_FALSE(s.cell().arrowImgView().isHidden());
  EXPECT_EQ(s.tiles(), (Texts{"1-101", "1-201", "P-1"}));
  EXPECT_EQ(s.titles(), (Texts{"全部(3)", "待查验(1)", "查验中(1)", "已查验(1)"}));

  // Row 3 is the "无" entry. It gets x-101 alone: the public rooms are added to real units but not
  // to this one.
  s.chooseUnit(3);
  EXPECT_EQ(s.cell().unitLabel().text(), "无单元");
  EXPECT_EQ(s.tiles(), (Texts{"x-101"}));
  s.chooseUnit(2);
  EXPECT_EQ(s.cell().unitLabel().text(), "10单元");
  EXPECT_EQ(s.tiles(), (Texts{"10-101", "P-1"}));

  // The static helpers are checked directly: "9999" is turned into "无" and goes last, and letters
  // around a number are accepted.
  EXPECT_EQ(PLRXBuildingViewController::sortedUnits({"B12", "A3单元", "9999"}),
            (Texts{"A3单元", "B12", "无"}));
  // A name that already ends in "单元" does not get the suffix a second time, while "1" above became
  // "1单元".
  EXPECT_EQ(PLRXBuildingViewController::unitText({"3单元"}, 0), "3单元");
}

TEST(PLRXBuildingViewController, WithOneUnitOrNoneTheChooserStaysShut) {
  struct Case {
    std::vector<BuildingRoomRow> rooms;
    const char* text;
    Texts tiles;
  };
  // The second case has public rooms and no unit at all: the label is left with the bare suffix,
  // and both rooms show although there is nothing to choose.
  const Case cases[] = {
      {{{1, "3", "1", "3-101", "1"}, {2, "3", "2", "3-201", "1"}}, "3单元", {"3-101", "3-201"}},
      {{{1, "公共设施", "1", "a", "1"}, {2, "公共设施", "公共设施", "b", "2"}}, "单元", {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BuildingScene s(c.rooms);
    s.open();
    EXPECT_EQ(s.cell().unitLabel().text(), c.text);
    EXPECT_TRUE(s.cell().arrowImgView().isHidden());
    EXPECT_EQ(s.tiles(), c.tiles);
    // A tap on the button does nothing here: the select view is not even created, so the check is
    // for null and not for a hidden view.
    s.h.tap(&s.cell().unitButton());
    EXPECT_EQ(s.screen()->unitSelectView(), nullptr);
  }
}

TEST(PLRXBuildingViewController, ChoosingTheCurrentUnitOrTappingBesideOnlyCloses) {
  BuildingScene s(kUnitRooms);
  s.open();
  const Texts before = s.shown();
  // Row 0 is unit "1", which is already chosen. The list must close, seen from the button no
  // longer being selected, and the grid must stay as it was.
  s.chooseUnit(0);
  EXPECT_FALSE(s.cell().unitButton().isSelected());
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  EXPECT_EQ(s.shown(), before);

  s.openUnits();
  EXPECT_TRUE(s.cell().unitButton().isSelected());
  // The background button lies behind the list. Tapping it takes the select view off its parent,
  // but the object itself is still held by the screen.
  s.h.tap(s.screen()->unitSelectView()->bgButton());
  s.h.pump();
  EXPECT_FALSE(s.cell().unitButton().isSelected());
  EXPECT_EQ(s.screen()->unitSelectView()->superview(), nullptr);
  EXPECT_EQ(s.cell().unitLabel().text(), "1单元");
  EXPECT_EQ(s.shown(), before);
}

TEST(PLRXBuildingViewController, AFilterDropsEmptyFloorsAndShowsNoDataWithoutRooms) {
  // All four rooms share one unit, so the filter alone decides what shows. The last has an empty
  // floor, which is titled "无" and comes after the numbered floors.
  BuildingScene s({{1, "1", "1", "101", "1"},
                   {2, "1", "2", "201", "2"},
                   {3, "1", "2", "202", "1"},
                   {4, "1", "", "x", "2"}});
  s.open();
  struct Case {
    int64_t tag;
    Texts floors;
  };
  // The order matters. Tag 13 matches no room and brings up the no-data view; tag 10 after it
  // proves that the view goes away again, and leaves a filled list for the [0][0] access below the
  // loop.
  const Case cases[] = {
      {11, {"楼层：1: 101", "楼层：2: 202"}},
      {12, {"楼层：2: 201", "楼层：无: x"}},
      {13, {}},
      {10, {"楼层：1: 101", "楼层：2: 201 202", "楼层：无: x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    s.tapState(c.tag);
    EXPECT_EQ(s.shown(), c.floors);
    // The no-data view must be visible exactly when there are no floors, so each case checks both
    // showing and hiding.
    EXPECT_EQ(s.h.isVisible(s.screen()->contenView()->noDataView().get()), c.floors.empty());
    EXPECT_EQ(
        s.h.find<ui::Label>([](const ui::Label& l) { return l.text() == "暂无数据"; }) != nullptr,
        c.floors.empty());
  }
  EXPECT_EQ(PLRXBuildingContentView::floorTitle(*s.screen()->currentUnitcurrentStatusList()[0][0]),
            "楼层：1");
  // The public floor name is used as it stands, without the "楼层：" prefix that other floors get.
  auto publicRoom = PLRXCkaBatchRoom::model();
  publicRoom->sales_floor = "公共设施";
  EXPECT_EQ(PLRXBuildingContentView::floorTitle(*publicRoom), "公共设施");
}

TEST(PLRXBuildingViewController, TheUploadWarningComesAbove200PendingRowsEachTimeTheTabShows) {
  struct Case {
    int problems;
    bool warned;
  };
  // The limit itself is still quiet: 200 rows give no warning and 201 do.
  for (const Case c : {Case{200, false}, Case{201, true}}) {
    SCOPED_TRACE(c.problems);
    // One room of each type, so both tabs have something to show when the test switches between
    // them.
    BuildingScene s({{1, "1", "1", "101", "1"}, {2, "1", "1", "102", "1", 1}},
                    pendingProblems(c.problems));
    s.open();
    EXPECT_EQ(s.warned(), c.warned);
    if (!c.warned) continue;
    // The warning is closed before each tab change. Otherwise the label found later could be the
    // earlier one, and the repeat would prove nothing.
    s.h.tap(s.h.button("知道了"));
    EXPECT_FALSE(s.warned());
    // Another tab, then this one again.
    s.h.tap(s.space->categoryView()->itemAtIndex(1));
    EXPECT_TRUE(s.warned());
    s.h.tap(s.h.button("知道了"));
    // Gives the closed warning time to leave before the next tab is tapped.
    s.h.advance(1);
    s.h.tap(s.space->categoryView()->itemAtIndex(0));
    EXPECT_TRUE(s.warned());
  }
}

// The expected heights are measured with the same text function as the tile, at width 100 with
// font 14 for the number and 12 for the kind. The test so fixes the fonts, width and padding
// without relying on font metrics.
TEST(PLRXBuildingViewController, TileHeightsFollowTheHouseNumberAndTheKind) {
  const auto kind = [](const std::string& text) {
    return PLString::calculateHeightWithText(text, PLFontNamed("PingFangSC-Regular", 12), 100);
  };
  const auto number = [](const std::string& text) {
    return PLString::calculateHeightWithText(text, PLFontNamed("PingFangSC-Regular", 14), 100);
  };
  struct Case {
    const char* house;  // nullptr: none
    const char* kind;
    double height;
  };
  // With a house number both texts count, plus 10; without one the kind alone counts, plus 15. An
  // empty number and a missing one are treated alike. The long kind has 13 characters, about 156
  // wide at size 12, so it does not fit one line of 100.
  const Case cases[] = {
      {"1-101", "卧室", number("1-101") + kind("卧室") + 10},
      {"", "电梯厅和前室和走道和楼梯间", kind("电梯厅和前室和走道和楼梯间") + 15},
      {nullptr, "卧室", kind("卧室") + 15},
  };
  for (const auto& c : cases) {
    auto room = PLRXCkaBatchRoom::model();
    if (c.house) room->contract_house_id = std::string(c.house);
    room->space_point_type = std::string(c.kind);
    EXPECT_DOUBLE_EQ(PLRXBuildingContentView::itemHeight(*room), c.height) << c.kind;
  }
}

TEST(PLRXBuildingViewController, ATileShowsItsNumberKindAndTheMarkOfItsStateOnly) {
  ApplicationResources resources;
  PLRXHouseCollectionViewCell tile;
  struct Case {
    const char* status;
    const char* mark;  // empty: none
  };
  // In this order a reused tile would keep an earlier mark if it were not cleared.
  for (const Case c :
       {Case{"1", "ic_red_triangle_round"}, Case{"4", ""}, Case{"2", "ic_blue_triangle_round"},
        Case{"3", "ic_green_triangle_round"}, Case{"", ""}}) {
    auto room = PLRXCkaBatchRoom::model();
    room->space_point_type = std::string("厨房");
    room->check_status = std::string(c.status);
    // The same tile is configured again for each case, as a grid does with reused cells. After
    // state 1 sets the red mark, state 4 must clear it.
    tile.configWithRoom(*room);
    const auto image = tile.cornerImageView().image();
    EXPECT_EQ(image ? image->name() : std::string(), c.mark) << c.status;
    // The room has no house number, so the title must come out empty and not keep or invent a
    // text.
    EXPECT_EQ(tile.titleLabel().text(), "");
    EXPECT_EQ(tile.detailLabel().text(), "厨房");
  }
}

TEST(PLRXBuildingViewController, ARoomStateChangeRegroupsAndKeepsTheUnitAndFilter) {
  BuildingScene s(kUnitRooms);
  s.open();
  // Unit "10" holds 10-101 and P-1, both in state 1, so filter 11 shows two tiles before the
  // change.
  s.chooseUnit(2);  // "10"
  s.tapState(11);
  EXPECT_EQ(s.tiles(), (Texts{"10-101", "P-1"}));
  // The check list changes the very room row the grid handed out.
  s.screen()->currentUnitcurrentStatusList()[0][0]->check_status = std::string("3");
  // Nothing is written to the database here. The notification alone makes the screen group and
  // count its shared room rows again.
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
  s.h.pump();
  EXPECT_EQ(s.cell().unitLabel().text(), "10单元");
  EXPECT_EQ(s.screen()->stateTag(), 11);
  // Which of the two rooms stood at [0][0] is left open, so the number of remaining tiles is
  // checked and not a name.
  EXPECT_EQ(s.tiles().size(), 1u);
  EXPECT_EQ(s.titles(), (Texts{"全部(2)", "待查验(1)", "查验中(0)", "已查验(1)"}));
}

TEST(PLRXBuildingViewController, ARoomOpensItsAreaCheckAndTheIndoorTabHasItsOwnRooms) {
  BuildingScene s(kUnitRooms);
  s.open();
  s.h.tap(s.space->categoryView()->itemAtIndex(1));
  s.h.pump();
  ASSERT_NE(s.screen(1), nullptr);
  EXPECT_EQ(s.screen(1)->roomType(), "1");
  // Room 1-102 is the one row of type 1. P-1 is of type 2, so the public room does not appear on
  // this tab, and item 0 of section 0 is certain to be 1-102.
  auto* grid = s.screen(1)->contenView()->collectionView().get();
  ASSERT_EQ(grid->numberOfSections(), 1);
  s.h.tapItem(grid, ui::IndexPath::forItem(0, 0));
  s.h.advance(1);
  auto* check = dynamic_cast<PLAreaCheckViewController*>(s.top());
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->roomModel()->contract_house_id, "1-102");
}

}  // namespace
