/*
 * Checks how a stored batch list is merged with the server's, from single list functions up to the
 * full comparison. The first tests work on rows in memory, where lists hold shared pointers and a
 * change to a row shows in each list that has it. The next ones open the list controls' databases,
 * and CompareTest adds real files, so that removing a batch can be seen in the returned list, in
 * the table and on disk. Rows are built by house() and rx(), whose keys have different forms.
 */
#include <gtest/gtest.h>

#include "platform/os/Format.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/sync/PLBatchListCompare.h"
#include "tests/storage/transfer/TransferFixture.h"

namespace {

using PLArray::InfoRows;
using PLArray::RXInfoRows;

// The key joins the numbers with a dash: batch 1, building 2 gives "1-2". The dash keeps batch 1
// building 23 ("1-23") apart from batch 12 building 3 ("12-3"). CompareTest replaces this key with
// one of its own.
std::shared_ptr<PLBaseInfoModel> house(std::int64_t batchId, std::int64_t building,
                                       std::int64_t flag = 0, std::string name = "") {
  auto row = PLBaseInfoModel::model();
  row->batchId = batchId;
  row->building = building;
  row->batchBuildingId = std::to_string(batchId) + "-" + std::to_string(building);
  row->buildName = std::move(name);
  row->setUpFlag(flag);
  return row;
}

// The key has no dash here, so batch 1 building 2 gives "12". Pairs such as 1, 23 and 12, 3 would
// both give "123"; choose numbers that do not collide when adding rows.
std::shared_ptr<PLRXBaseInfoModel> rx(std::int64_t batchId, std::int64_t building,
                                      std::int64_t flag = 0) {
  auto row = PLRXBaseInfoModel::model();
  row->batchId = batchId;
  row->building = building;
  row->batchBuildingId = std::to_string(batchId) + std::to_string(building);
  row->setUpFlag(flag);
  return row;
}

using BatchListTest = TransferTest;

TEST_F(BatchListTest, FlagsCarriedFromTheStoredList) {
  // Server rows A(1, 2), B(1, 3); stored A'(0x204), B'(0x101).
  InfoRows server = {house(1, 2), house(1, 3)};
  InfoRows stored = {house(1, 2, 0x204), house(1, 3, 0x101)};
  PLArray::upItemsFlagFromItems(server, stored);
  // 0x204 is 0x200 plus 4; the 0x200 part is dropped and 4 remains. The second row's 0x101 has no
  // 0x200 part and is copied unchanged.
  EXPECT_EQ(server[0]->upFlag(), 4);
  EXPECT_EQ(server[1]->upFlag(), 0x101);
  // The repair is also written back to the stored row, so the function changes both of its
  // arguments.
  EXPECT_EQ(stored[0]->upFlag(), 4);

  // One stored flag at a time: left-over runs are repaired, other flags are taken as they are.
  const std::pair<std::int64_t, std::int64_t> repairs[] = {
      {0x204, 4}, {0x202, 2}, {0x200, 4}, {0x100, 0x100}, {0x101, 0x101}, {2, 2}, {4, 4}};
  // With 0x200 set, a remaining 2 or 4 is kept (0x202 gives 2), and a bare 0x200 becomes 4.
  for (const auto& [storedFlag, expected] : repairs) {
    InfoRows fresh = {house(1, 2)};
    // The unrelated row in front shows that rows are paired by key and not by position: taking the
    // first stored row would give 2 in each case.
    PLArray::upItemsFlagFromItems(fresh, {house(9, 9, 0x202), house(1, 2, storedFlag)});
    EXPECT_EQ(fresh[0]->upFlag(), expected) << std::hex << storedFlag;
    RXInfoRows freshRX = {rx(1, 2)};
    PLArray::upItemsRXlFlagFromItems(freshRX, {rx(1, 2, storedFlag)});
    EXPECT_EQ(freshRX[0]->upFlag(), expected) << std::hex << storedFlag;
  }

  // Nothing stored, or nothing matching: every server row is not downloaded.
  InfoRows lone = {house(1, 2, 4), house(3, 4, 2)};
  // The server rows start with flags 4 and 2, so the 1 checked below shows that a flag already on
  // the row is overwritten.
  PLArray::upItemsFlagFromItems(lone, {});
  EXPECT_EQ(lone[0]->upFlag(), 1);
  EXPECT_EQ(lone[1]->upFlag(), 1);
  // A later matching stored row wins.
  InfoRows twice = {house(1, 2)};
  PLArray::upItemsFlagFromItems(twice, {house(1, 2, 2), house(1, 2, 0x100)});
  EXPECT_EQ(twice[0]->upFlag(), 0x100);
}

TEST_F(BatchListTest, NamesTakenFromMatchingRows) {
  InfoRows receiver = {house(1, 2)};
  receiver[0]->ID = 7;
  auto named = house(5, 5, 0, "3号楼");
  named->ID = 7;
  named->batchName = "一期";
  // The match here is by ID. The first candidate shares the receiver's key "1-2" but not its ID
  // and is passed over; the second has another key but the same ID 7, and its names are taken.
  PLArray::upItemsInfoFromItems(receiver, {house(1, 2, 0, "other"), named});
  EXPECT_EQ(receiver[0]->buildName, "3号楼");
  EXPECT_EQ(receiver[0]->batchName, "一期");

  RXInfoRows rxReceiver = {rx(1, 2)};
  auto first = rx(1, 2);
  first->buildingName = "A";
  auto last = rx(1, 2);
  last->buildingName = "B";
  // Both candidates match the receiver, and the later one decides the name.
  PLArray::upRXItemsInfoFromItems(rxReceiver, {first, last});
  EXPECT_EQ(rxReceiver[0]->buildingName, "B");
}

TEST_F(BatchListTest, GroupsByBatchWithNumericNames) {
  InfoRows rows = {house(5, 1, 0, "10号楼"), house(7, 2, 0, "1号楼"), house(5, 3, 0, "2号楼"),
                   house(5, 4, 0, "9号楼")};
  // Batch 5 gives one group of three and batch 7 a group of one. Inside a group the names are
  // ordered by number, 2, 9, 10, where plain text order would put "10号楼" first.
  const auto groups = PLArray::filterWithDataArray(rows, rows);
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].size(), 3u);
  EXPECT_EQ(groups[0][0]->buildName, "2号楼");
  EXPECT_EQ(groups[0][1]->buildName, "9号楼");
  EXPECT_EQ(groups[0][2]->buildName, "10号楼");
  ASSERT_EQ(groups[1].size(), 1u);
  EXPECT_EQ(groups[1][0]->batchId, 7);
  // The first argument decides which groups exist: when it is empty there are none, even though
  // the second list has rows.
  EXPECT_TRUE(PLArray::filterWithDataArray({}, rows).empty());

  RXInfoRows rxRows = {rx(1, 1), rx(1, 2)};
  rxRows[0]->buildingName = "B12";
  rxRows[1]->buildingName = "b3";
  const auto rxGroups = PLArray::filterWithRXDataArray(rxRows, rxRows);
  ASSERT_EQ(rxGroups.size(), 1u);
  // Letter case does not decide here, and 3 comes before 12, so "b3" precedes "B12".
  EXPECT_EQ(rxGroups[0][0]->buildingName, "b3");
}

TEST_F(BatchListTest, BuildingNameComparison) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Digit runs compare as numbers wherever they stand, so "1-2" comes before "1-10", and "abc"
  // comes before "ABD" despite the case. Names that differ just in form still get a fixed order:
  // "007" before "7", "A" before "a", and "a" before its full-width form. The one pair giving 0 is
  // two identical strings.
  const Case cases[] = {
      {"2", "10", -1},      {"A2", "a10", -1}, {"abc", "ABD", -1},  {"Ｂ", "a", 1},
      {"楼１０", "楼9", 1}, {"007", "7", -1},  {"1-2", "1-10", -1}, {"", "a", -1},
      {"ａ", "a", 1},       {"a", "A", 1},     {"x", "x", 0},
  };
  for (const auto& c : cases) {
    const int result = PLArray::compareBuildingNames(c.a, c.b);
    // This reduces the result to its sign, so a result of 5 would count as 1 - 0 = 1, and the
    // table does not depend on the size of the number.
    EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments must exactly negate the result; a sort using a comparison without
    // that symmetry has no defined order.
    EXPECT_EQ(PLArray::compareBuildingNames(c.b, c.a), -result) << c.a << " vs " << c.b;
  }
}

TEST_F(BatchListTest, LookUps) {
  InfoRows rows = {house(1, 2), house(1, 3)};
  EXPECT_EQ(PLArray::filterByBatchBuildingID(rows, "1-3"), rows[1]);
  // A key that is not found gives a null pointer, as does a search in an empty list.
  EXPECT_FALSE(PLArray::filterByBatchBuildingID(rows, "1-4"));
  EXPECT_FALSE(PLArray::filterByBatchBuildingID({}, "1-3"));
  RXInfoRows rxRows = {rx(1, 2)};
  EXPECT_EQ(PLArray::filterByBatchBuildingId(rxRows, "12"), rxRows[0]);

  rows[1]->ID = 9;
  EXPECT_EQ(PLArray::findPostionWithID(rows, 9), rows[1]);
  EXPECT_FALSE(PLArray::findRecordWithID(rows, 8));

  InfoRows server = {house(1, 3), house(2, 2), house(1, 2)};
  const auto common = PLArray::intersectionWithOtherItems(rows, server);
  ASSERT_EQ(common.size(), 2u);
  // The result takes its order from the second list, where 1-3 stands before 1-2, but its objects
  // from the first: these are the pointers held in rows, not the server's copies.
  EXPECT_EQ(common[0], rows[1]);
  EXPECT_EQ(common[1], rows[0]);
  EXPECT_TRUE(PLArray::intersectionWithOtherItems(rows, {}).empty());
  // The entries of common are different objects from those in server, so rows are removed by key
  // and not by pointer. Only batch 2 has no counterpart.
  const auto onlyServer = PLArray::complementaryWithOtherItems(server, common);
  ASSERT_EQ(onlyServer.size(), 1u);
  EXPECT_EQ(onlyServer[0]->batchId, 2);
  EXPECT_EQ(PLArray::complementaryWithOtherItems(rows, {}), rows);
  EXPECT_TRUE(PLArray::complementaryWithOtherItems({}, rows).empty());
}

TEST_F(BatchListTest, ListControlsOpenTheirDatabases) {
  auto houseList = PLInfoListControl::modelControl();
  ASSERT_TRUE(houseList->dbm());
  EXPECT_EQ(os::fs::lastComponent(houseList->dbm()->databasePath()), "PLDatabase.db");
  EXPECT_TRUE(houseList->dbm()->tableExists("InfoListTable"));

  auto online = std::make_shared<PLInfoListControl>();
  // A control made directly has no database until initWithType() runs, and the type chooses the
  // file; modelControl() returns one that is already open.
  online->initWithType(7);
  EXPECT_EQ(os::fs::lastComponent(online->dbm()->databasePath()), "PLCheckOnlineDatabase.db");

  auto rxList = std::make_shared<PLRXInfoListControl>();
  rxList->initWithType(0);
  EXPECT_EQ(os::fs::lastComponent(rxList->dbm()->databasePath()), "PLCheckRXDatabase.db");
  EXPECT_TRUE(rxList->dbm()->tableExists("RXInfoListTable"));
}

TEST_F(BatchListTest, StoredRowsHighestBatchFirst) {
  auto control = PLInfoListControl::modelControl();
  // The rows go in as 3, 9, 5, so the order 9, 5, 3 read back comes from the query and not from
  // insertion.
  for (auto row : {house(3, 1), house(9, 1), house(5, 1)})
    ASSERT_TRUE(control->updateObjByBatchBuildingId(row, "InfoListTable"));
  std::vector<std::int64_t> batches;
  int calls = 0;
  control->queryFromDB([&](const InfoRows& rows) {
    ++calls;
    for (const auto& row : rows) batches.push_back(row->batchId);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(batches, (std::vector<std::int64_t>{9, 5, 3}));

  // Without a database the completion is not called.
  auto closed = std::make_shared<PLInfoListControl>();
  // This control never had initWithType() called. The counter staying at 1 shows that its
  // completion did not run, so callers cannot rely on being called back.
  closed->queryFromDB([&](const InfoRows&) { ++calls; });
  EXPECT_EQ(calls, 1);
}

// The comparison of the stored list with the server's, over real files.
class CompareTest : public BatchListTest {
 protected:
  void SetUp() override {
    BatchListTest::SetUp();
    // The control is opened after the base set-up, so that its database is created in this test's
    // sandbox.
    list_ = PLInfoListControl::modelControl();
  }

  // A stored batch with its database file and a problem-log file.
  std::shared_ptr<PLBaseInfoModel> storedBatch(std::int64_t batchId, std::int64_t building,
                                               std::int64_t flag, std::string key) {
    auto row = house(batchId, building, flag);
    // The given key replaces the dashed one from house(), and the database file is named after it.
    // Keys are digits here because the comparison derives a row's ID from them.
    row->batchBuildingId = std::move(key);
    row->dbUrl = "/db/" + *row->batchBuildingId + ".db";
    writeFile(filesPath("db/" + *row->batchBuildingId + ".db"));
    // The folder name puts the building before the batch: batch 1, building 10 gives 10_1. The
    // same picture is written below the temporary files too, since a removed batch has to vanish
    // from both places.
    writeFile(filesPath(os::format("Problem_Log_PRE/%ld_%ld/T/IM_1.png", building, batchId)));
    writeFile(tempFilesPath(os::format("Problem_Log_PRE/%ld_%ld/T/IM_1.png", building, batchId)));
    EXPECT_TRUE(list_->updateObjByBatchBuildingId(row, "InfoListTable"));
    return row;
  }
  // Reads the table afresh, highest batch first, and returns new rows, so changing one of them
  // does not alter the table until it is saved.
  InfoRows stored() {
    InfoRows rows;
    list_->queryFromDB([&](const InfoRows& r) { rows = r; });
    return rows;
  }
  // The keys are sorted, so checks on them do not depend on the query's order; a row without a key
  // shows up as "?".
  std::vector<std::string> storedKeys() {
    std::vector<std::string> keys;
    for (const auto& row : stored()) keys.push_back(row->batchBuildingId.value_or("?"));
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static bool hasFiles(std::int64_t batchId, std::int64_t building, const std::string& key) {
    return os::fs::exists(filesPath("db/" + key + ".db")) &&
           os::fs::exists(filesPath(os::format("Problem_Log_PRE/%ld_%ld", building, batchId))) &&
           os::fs::exists(tempFilesPath(os::format("Problem_Log_PRE/%ld_%ld", building, batchId)));
  }
  // This is not the negation of hasFiles(): all three paths must be gone, so a half-removed batch
  // fails both checks.
  static bool hasNoFiles(std::int64_t batchId, std::int64_t building, const std::string& key) {
    return !os::fs::exists(filesPath("db/" + key + ".db")) &&
           !os::fs::exists(filesPath(os::format("Problem_Log_PRE/%ld_%ld", building, batchId))) &&
           !os::fs::exists(tempFilesPath(os::format("Problem_Log_PRE/%ld_%ld", building, batchId)));
  }
  // Like a fresh server entry, the row has flag 0 and no dbUrl, so a later flag or ID was set by
  // the comparison.
  static std::shared_ptr<PLBaseInfoModel> serverRow(std::int64_t batchId, std::int64_t building,
                                                    std::string key) {
    auto row = house(batchId, building);
    row->batchBuildingId = std::move(key);
    return row;
  }

  std::shared_ptr<PLInfoListControl> list_;
};

TEST_F(CompareTest, UnsentChangesKeepABatchTheServerDropped) {
  storedBatch(1, 10, 4, "100");
  storedBatch(2, 20, 2, "200");      // changes waiting
  // 0x206 is 0x200 + 4 + 2. The 2 inside it is what keeps the batch, just as the plain 2 keeps
  // batch 200.
  storedBatch(3, 30, 0x206, "300");  // changes waiting while a run is marked
  storedBatch(4, 40, 1, "400");

  // The server lists only 400 and a new 500.
  auto result =
      PLArray::compareOtherItems(stored(), {serverRow(4, 40, "400"), serverRow(5, 50, "500")});
  std::vector<std::string> keys;
  for (const auto& row : result) keys.push_back(*row->batchBuildingId);
  // Batches found in both lists come first, then those kept for their unsent changes in stored
  // order (batch 3 before batch 2), and new ones last.
  EXPECT_EQ(keys, (std::vector<std::string>{"400", "300", "200", "500"}));
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"200", "300", "400", "500"}));
  EXPECT_TRUE(hasNoFiles(1, 10, "100"));
  EXPECT_TRUE(hasFiles(2, 20, "200"));
  EXPECT_TRUE(hasFiles(3, 30, "300"));
  EXPECT_TRUE(hasFiles(4, 40, "400"));
  EXPECT_EQ(result.back()->upFlag(), 1);
  // A new row's ID is its key read as a number.
  EXPECT_EQ(result.back()->ID, 500);

  // An empty server list removes every batch without changes, and only those.
  result = PLArray::compareOtherItems(stored(), {});
  // Flags 1 and 4 do not protect a batch: 400 and 500 both carry 1 at this point and are removed.
  keys.clear();
  for (const auto& row : result) keys.push_back(*row->batchBuildingId);
  EXPECT_EQ(keys, (std::vector<std::string>{"300", "200"}));
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"200", "300"}));
  EXPECT_TRUE(hasNoFiles(4, 40, "400"));
  EXPECT_TRUE(hasFiles(2, 20, "200"));
}

TEST_F(CompareTest, NewBatchesKeyedByBatchBuildingId) {
  // batch 1 building 23 and batch 12 building 3 would both read 123 when joined as numbers.
  auto result =
      PLArray::compareOtherItems({}, {serverRow(1, 23, "7001"), serverRow(12, 3, "7002")});
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"7001", "7002"}));
  const auto rows = stored();
  for (const auto& row : rows) {
    EXPECT_EQ(row->upFlag(), 1);
    EXPECT_EQ(row->ID, std::stoll(*row->batchBuildingId));
  }

  // Listing them again changes nothing; a stored row keeps its own flag.
  auto again = stored();
  again[0]->setUpFlag(4);
  ASSERT_TRUE(list_->updateObjByBatchBuildingId(again[0], "InfoListTable"));
  // The stored list is passed empty although the table already holds both batches. The flag 4
  // checked below can therefore not come from the arguments; the row in the table must survive
  // being listed as new.
  result = PLArray::compareOtherItems({}, {serverRow(1, 23, "7001"), serverRow(12, 3, "7002")});
  EXPECT_EQ(stored().size(), 2u);
  EXPECT_EQ(PLArray::filterByBatchBuildingID(stored(), *again[0]->batchBuildingId)->upFlag(), 4);
}

TEST_F(CompareTest, MatchedByBatchBuildingIdNotByNumbers) {
  // Batch 1 building 23 and batch 12 building 3 carry the same number 123; only their
  // batch-building ids tell them apart.
  auto old = storedBatch(1, 23, 4, "7001");
  auto rows = stored();
  ASSERT_EQ(rows.size(), 1u);
  // Both rows now have the ID 123, so matching by ID would treat the stored batch as the listed
  // one and keep it. Matching by key removes 7001, whose flag 4 marks no unsent changes, and adds
  // 7002.
  rows[0]->ID = 123;
  auto listed = serverRow(12, 3, "7002");
  listed->ID = 123;

  const auto result = PLArray::compareOtherItems(rows, {listed});
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]->batchBuildingId, "7002");
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"7002"}));
  EXPECT_TRUE(hasNoFiles(1, 23, "7001"));

  // The same batch-building id is the same batch, whatever its number.
  auto again = serverRow(12, 3, "7002");
  again->ID = 999;
  const auto same = PLArray::compareOtherItems(stored(), {again});
  ASSERT_EQ(same.size(), 1u);
  // The stored number stays, and the server's 999 is not taken over.
  EXPECT_EQ(same[0]->ID, 7002);
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"7002"}));
}

TEST_F(CompareTest, SecondLineForm) {
  auto rxList = PLRXInfoListControl::modelControl();
  auto keep = rx(1, 2, 2);
  auto drop = rx(3, 4, 4);
  drop->dbUrl = "outer/rx_cka_batchId/3/4.db";
  writeFile(filesPath(*drop->dbUrl));
  // Both rows must be in the table first, so that the check at the end can tell a deleted row from
  // one never saved.
  for (const auto& row : {keep, drop})
    ASSERT_TRUE(rxList->updateObjByBatchBuildingId(row, "RXInfoListTable"));

  // The list types are spelled out because a bare {} could not tell the two overloads apart. With
  // nothing listed by the server, flag 2 keeps its row and flag 4 does not.
  const auto result = PLArray::compareOtherItems(RXInfoRows{keep, drop}, RXInfoRows{});
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0], keep);
  // The file is found through the row's dbUrl, here a nested path, and goes together with the row.
  EXPECT_FALSE(os::fs::exists(filesPath(*drop->dbUrl)));
  RXInfoRows left;
  rxList->queryFromDB([&](const RXInfoRows& rows) { left = rows; });
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->batchBuildingId, "12");
}

}  // namespace
