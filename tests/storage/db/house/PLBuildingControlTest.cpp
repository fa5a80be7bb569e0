// The building control's reads over a batch file: units, the grid of rooms per floor, the counts
// and state tabs, the online-check groups and the floor plan.
#include <gtest/gtest.h>

#include "storage/db/house/PLBuildingControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Grid = PLBuildingControl::Grid;

// One row of the room table. Unit and floor are os::Value so that a test can store a real null,
// which the control has to treat like an empty text. The defaults let a test name just the columns
// it is about.
struct Room {
  std::int64_t id;
  os::Value unit;   // null for a room without unit
  os::Value floor;  // null for a room without floor
  const char* num;
  const char* status = "YZ10";
  std::int64_t floorSort = 0;
  std::int64_t materials = 0;
};

class BuildingControlTest : public HouseBatchTest {
 protected:
  void add(const Room& r) {
    insert("hi_inspection_room", {{"id", r.id},
                                  {"batch_id", 1},
                                  {"unit_no", r.unit},
                                  {"floor_no", r.floor},
                                  {"room_num", r.num},
                                  {"status_code", r.status},
                                  {"floor_sort", r.floorSort},
                                  {"online_inspection_materials_status", r.materials},
                                  {"is_deleted", 0}});
  }
  void add(const std::vector<Room>& rooms) {
    for (const auto& r : rooms) add(r);
  }

  // Each row as its room numbers.
  static std::vector<std::vector<std::string>> numbers(const Grid& grid) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : grid) {
      out.emplace_back();
      // A room without a number shows as an empty text instead of vanishing, so the shape of the
      // grid stays comparable.
      for (const auto& room : row) out.back().push_back(room->room_num.value_or(""));
    }
    return out;
  }
  using Numbers = std::vector<std::vector<std::string>>;
};

TEST_F(BuildingControlTest, RowsGoByFloorNumberWithTheRoomsWithoutFloorLast) {
  // The rows go in out of floor order, with 10 before 2, so neither insertion order nor text order
  // gives the expected grid. The null floor and the empty floor share a single row at the end.
  add({{1, "1", "10", "10-1"},
       {2, "1", "2", "2-1"},
       {3, "1", nullptr, "x"},
       {4, "1", "1", "1-1"},
       {5, "1", "", "y"},
       {6, "1", "2", "2-2"}});
  auto control = PLBuildingControl::modelControl();
  // With true as the last argument the list argument is not consulted, so the empty list does not
  // mean an empty grid.
  const Grid grid = control->sortArrayByFloorWithUnit(std::nullopt, {}, true);
  EXPECT_EQ(numbers(grid), (Numbers{{"1-1"}, {"2-1", "2-2"}, {"10-1"}, {"x", "y"}}));
}

TEST_F(BuildingControlTest, TheFloorOrderDecidesOnlyWhenEveryFloorHasOne) {
  struct Case {
    const char* name;
    std::int64_t sortOfFloor10;
    Numbers rows;
  };
  // Floor texts "B1", "2", "10" carry the sorts 3, 1 and the case's value.
  const Case cases[] = {
      {"every floor sorted", 2, {{"2-1"}, {"10-1"}, {"B1-1"}}},
      {"one floor at 0", 0, {{"B1-1"}, {"2-1"}, {"10-1"}}},
  };
  for (const auto& c : cases) {
    // The cases share one batch file, so the rooms of the previous case have to go first.
    execute("DELETE FROM hi_inspection_room");
    add({{1, "1", "B1", "B1-1", "YZ10", 3},
         {2, "1", "2", "2-1", "YZ10", 1},
         {3, "1", "10", "10-1", "YZ10", c.sortOfFloor10}});
    // A control keeps the rooms it has read, so each case needs a new one to see its own rows.
    auto control = PLBuildingControl::modelControl();
    EXPECT_EQ(numbers(control->sortArrayByFloorWithUnit("1", {}, true)), c.rows) << c.name;
  }
}

TEST_F(BuildingControlTest, RoomNumbersSortByTheirNumbers) {
  // Compared as text, 1-10 and 1-101 would come before 1-2; compared by number the order is 2, 10,
  // 101.
  add({{1, "1", "1", "1-101"}, {2, "1", "1", "1-2"}, {3, "1", "1", "1-10"}});
  auto control = PLBuildingControl::modelControl();
  EXPECT_EQ(numbers(control->sortArrayByFloorWithUnit("1", {}, true)),
            (Numbers{{"1-2", "1-10", "1-101"}}));
}

TEST_F(BuildingControlTest, UnitsAreListedOnceInOrderWithAnEntryForRoomsWithoutUnit) {
  add({{1, "2", "1", "a"},
       {2, "10", "1", "b"},
       {3, "1", "1", "c"},
       {4, nullptr, "1", "d"},
       {5, "2", "1", "e"}});
  auto control = PLBuildingControl::modelControl();
  // Units sort as text, unlike floors and room numbers, so 10 stands before 2. The room with a
  // null unit adds the entry 9999, and the two rooms of unit 2 give one entry.
  EXPECT_EQ(control->queryUnits(), (std::vector<std::string>{"1", "10", "2", "9999"}));
}

TEST_F(BuildingControlTest, TheGridOfNoUnitHoldsTheRoomsWithoutUnit) {
  // Null, an empty text and 无 all count as no unit. 无人 merely begins with that text and must stay
  // out, which rules out a prefix match.
  add({{1, nullptr, "1", "a"},
       {2, "", "1", "b"},
       {3, "无", "1", "c"},
       {4, "1", "1", "d"},
       {5, "无人", "1", "e"}});
  auto control = PLBuildingControl::modelControl();
  EXPECT_EQ(numbers(control->sortArrayByFloorWithUnit("无", {}, true)), (Numbers{{"a", "b", "c"}}));
  // A given list is filtered the same way instead of every room.
  const auto some = PLBuildingControl::Rooms{control->allList()[0], control->allList()[3]};
  // False makes the control use the given list. Of its two rooms, a has no unit and stays, while d
  // belongs to unit 1 and is dropped; b and c are missing because they were not in the list.
  EXPECT_EQ(numbers(control->sortArrayByFloorWithUnit("无", some, false)), (Numbers{{"a"}}));
}

TEST_F(BuildingControlTest, CountsFollowTheUnitsRoomsWithOrWithoutFloorOrder) {
  // Sort 0 leaves the floors without an order and sort 1 gives floor 1 the sort 1 and floor 2 the
  // sort 2, so the counts are checked on both ways of building the grid.
  for (std::int64_t sort : {0, 1}) {
    execute("DELETE FROM hi_inspection_room");
    add({{1, "1", "1", "a", "YZ10", sort},
         {2, "1", "1", "b", "YZ10", sort},
         {3, "1", "2", "c", "YZ10", sort + sort},
         {4, "1", "2", "d", "YZ20", sort + sort},
         {5, "2", "1", "e", "YZ40", sort},
         {6, "1", "1", "f", "XX99", sort}});
    auto control = PLBuildingControl::modelControl();
    control->sortArrayByFloorWithUnit("1", {}, true);
    // The first number is the total and the others belong to the state tabs. Unit 1 has five
    // rooms, but f carries a state without a tab and is left out of the total too: 3 in YZ10 plus
    // 1 in YZ20 makes 4. Room e is in unit 2 and does not count.
    EXPECT_EQ(control->roomNumArray(), (std::vector<std::uint64_t>{4, 3, 1, 0, 0}))
        << "floor sort " << sort;
  }
}

TEST(PLBuildingControl, StateTabsOfEachRecordType) {
  struct Case {
    std::int64_t type;
    std::vector<std::string> codes;
    std::vector<std::string> texts;
  };
  // Codes and texts are parallel lists, so an entry added to one needs its partner at the same
  // index in the other. The first entry, 0, stands for all states. A type without tabs gives two
  // empty lists.
  const Case cases[] = {
      {1, {"0", "YZ50", "YZ20", "YZ70", "YZ80"}, {"全部", "待接待", "待整改", "待确认", "已关闭"}},
      {2, {"0", "YZ10", "YZ20", "YZ30", "YZ40"}, {"全部", "待检查", "待整改", "已整改", "已通过"}},
      {3, {"0", "YZ60", "YZ20", "YZ70", "YZ80"}, {"全部", "待验房", "待整改", "待确认", "已关闭"}},
      {4, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLBuildingControl::roomStatusArrayWithType(c.type), c.codes) << c.type;
    EXPECT_EQ(PLBuildingControl::roomStatusTextArrayWithType(c.type), c.texts) << c.type;
  }
}

TEST_F(BuildingControlTest, TheStatusFilterReducesTheLastGrid) {
  add({{1, "1", "1", "a", "YZ10"}, {2, "1", "2", "b", "YZ20"}, {3, "1", "2", "c", "YZ10"}});
  auto control = PLBuildingControl::modelControl();
  // Before a grid has been built there is nothing to filter, and the answer is no value. That
  // differs from the empty grid which an unmatched state gives at the end of this test.
  EXPECT_FALSE(control->filterFloorArrayWithStatus("YZ10").has_value());
  control->sortArrayByFloorWithUnit("1", {}, true);
  EXPECT_EQ(numbers(*control->filterFloorArrayWithStatus("YZ20")), (Numbers{{"b"}}));
  // Each filter starts from the full grid, not from the previous result, so a and c are back after
  // the YZ20 filter. Floors left without a room are dropped, not kept as empty rows.
  EXPECT_EQ(numbers(*control->filterFloorArrayWithStatus("YZ10")), (Numbers{{"a"}, {"c"}}));
  EXPECT_TRUE(control->filterFloorArrayWithStatus("YZ99")->empty());
}

TEST_F(BuildingControlTest, OnlineCheckGroupsRoomsOfExactlyTheUnitByMaterialState) {
  // Units 11 and 10单元 both begin with 1, so a prefix match or a numeric reading that is too loose
  // would show in the counts for unit 1. The last number of each row is the material state.
  add({{1, "1", "1", "1-a", "YZ10", 0, 0},
       {2, "1", "2", "1-b", "YZ10", 0, 1},
       {3, "11", "1", "11-a", "YZ10", 0, 0},
       {4, "10单元", "1", "10-a", "YZ10", 0, 0},
       {5, nullptr, "1", "n-a", "YZ10", 0, 2},
       {6, "1", "1", "1-c", "YZ10", 0, 0}});
  auto control = PLBuildingControl::modelControl();
  for (std::int64_t state = 0; state < 4; ++state)
    EXPECT_TRUE(control->dataSourceWithApproveStatus(state).empty());
  // The groups exist but are empty until the first refresh, so a caller can read them early.
  EXPECT_EQ(control->onlineCheckRoomNumArray(), (std::vector<std::uint64_t>{0, 0, 0, 0}));

  control->refreshOnlineCheckDataWithUnit(std::nullopt);
  // Without a unit all six rooms are grouped: rooms 1, 3, 4 and 6 in state 0, room 2 in state 1
  // and room 5 in state 2.
  EXPECT_EQ(control->onlineCheckRoomNumArray(), (std::vector<std::uint64_t>{4, 1, 1, 0}));

  control->refreshOnlineCheckDataWithUnit("1");
  EXPECT_EQ(control->onlineCheckRoomNumArray(), (std::vector<std::uint64_t>{2, 1, 0, 0}));
  EXPECT_EQ(numbers(control->dataSourceWithApproveStatus(0)), (Numbers{{"1-a", "1-c"}}));
  EXPECT_EQ(numbers(control->dataSourceWithApproveStatus(1)), (Numbers{{"1-b"}}));

  control->refreshOnlineCheckDataWithUnit("无");
  EXPECT_EQ(numbers(control->dataSourceWithApproveStatus(2)), (Numbers{{"n-a"}}));
}

TEST_F(BuildingControlTest, ARoomChangedInPlaceShowsInTheNextGridWithoutARead) {
  add({{1, "1", "1", "a", "YZ10"}, {2, "1", "1", "b", "YZ10"}});
  auto control = PLBuildingControl::modelControl();
  control->sortArrayByFloorWithUnit("1", {}, true);
  // allList hands out the control's own room objects, so this change reaches the next grid.
  control->allList()[0]->status_code = "YZ20";
  // The stored rows are changed behind the control's back. Had the next grid read them again, both
  // rooms would be deleted and the grid empty.
  execute("UPDATE hi_inspection_room SET status_code = 'YZ40', is_deleted = 1");
  const Grid grid = control->sortArrayByFloorWithUnit("1", {}, true);
  EXPECT_EQ(numbers(grid), (Numbers{{"a", "b"}}));
  EXPECT_EQ(control->roomNumArray(), (std::vector<std::uint64_t>{2, 1, 1, 0, 0}));
}

TEST_F(BuildingControlTest, TheFloorPlanIsTheLiveLayoutOfTheRoom) {
  insert("base_project_layout", {{"id", 7}, {"img_url", "plans/7.png"}, {"is_deleted", 0}});
  insert("base_project_layout", {{"id", 8}, {"img_url", "plans/8.png"}, {"is_deleted", 1}});
  auto control = PLBuildingControl::modelControl();
  // Layout 8 is marked deleted and 9 does not exist; both must still answer, once, with an empty
  // text. Collecting the answers in a list catches a missing call as well as a second one.
  for (const auto& [layout, expected] :
       std::vector<std::pair<std::int64_t, std::string>>{{7, "plans/7.png"}, {8, ""}, {9, ""}}) {
    auto room = PLRealRoomModel::model();
    room->house_layout_id = layout;
    std::vector<std::string> answers;
    control->queryHouseImageUrlWithRoom(*room,
                                        [&](const std::string& url) { answers.push_back(url); });
    EXPECT_EQ(answers, std::vector<std::string>{expected}) << layout;
  }
}

TEST_F(BuildingControlTest, WithoutADatabaseThereAreNoRoomsAndTheFloorPlanIsEmpty) {
  add({{1, "1", "1", "a"}});
  // The batch is closed before the control is made, so the control starts without a database
  // although the room has been stored.
  closeBatch();
  auto control = PLBuildingControl::modelControl();
  EXPECT_FALSE(control->dbm());
  EXPECT_TRUE(control->allList().empty());
  EXPECT_TRUE(control->queryUnits().empty());
  EXPECT_TRUE(control->sortArrayByFloorWithUnit(std::nullopt, {}, true).empty());
  int calls = 0;
  // The starting text differs from the expected one, so the empty result proves that the callback
  // delivered it.
  std::string url = "unset";
  control->queryHouseImageUrlWithRoom(*PLRealRoomModel::model(), [&](const std::string& u) {
    ++calls;
    url = u;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(url, "");
}

TEST_F(BuildingControlTest, RoomMarksComeFromTheFirstRecordOfTheBatchsKind) {
  add({{1, "1", "1", "a"}});
  insert("hi_reception_record",
         {{"id", 1}, {"inspection_room_id", 1}, {"status", 2}, {"is_deleted", 0}});
  insert("hi_delivery_record",
         {{"id", 1}, {"inspection_room_id", 1}, {"status_code", "JT30"}, {"is_deleted", 0}});
  struct Case {
    std::int64_t type;
    bool recepted;
    bool delivered;
  };
  // Both records exist in each turn, so the batch type alone decides which one is looked at: type
  // 1 takes the reception, type 3 the delivery and type 2 neither.
  for (const Case& c : {Case{1, true, false}, Case{2, false, false}, Case{3, false, true}}) {
    openBatch(c.type);
    auto control = PLBuildingControl::modelControl();
    const auto room = control->allList().front();
    // The marks are set on the room object passed in, and both are false when the type has no
    // matching record.
    control->checkRealRoomStatus(*room);
    EXPECT_EQ(room->hadRecepted, c.recepted) << c.type;
    EXPECT_EQ(room->hadDelivered, c.delivered) << c.type;
  }
}

}  // namespace
