/*
 * Runs the database manager against SQLite files in the test's documents folder: opening by type
 * or path, raising a file's schema to its last version, and the insert, update, delete and query
 * helpers. Opening by path also runs the upgrade, so the chain tests first write a file with a
 * chosen version, then open it and compare version, tables and columns. The statement tests share
 * one table made in SetUp and mostly read results back with plain SELECTs, so that a helper is not
 * judged by its own answer.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDBManager.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Folder of the user the tests start with. After a test saves accountId "A1", the list databases
// are expected under "A1/DBs" instead.
std::string userDBFolder() {
  return os::fs::join(os::Sandbox::documents(), "test/DBs");
}

// ---- opening and upgrade chains ----

class PLDBManagerOpenTest : public DBTest {};

// Types 0 and 3 share one column layout but have separate files, and type 4 gets a file with no
// table that stays at version 0. Columns are compared as "name type" in table order, so a step
// that adds the right column in the wrong place or with another type fails as well.
TEST_F(PLDBManagerOpenTest, ListDatabasesByTypeReachTheirVersionsWithExactlyTheirColumns) {
  const Strings houseList = {"id integer",
                             "batchBuildingId text",
                             "batchName text",
                             "buildName text",
                             "last_modified_time double",
                             "recordType integer",
                             "isOnline integer",
                             "batchId integer",
                             "building integer",
                             "dbUrl text",
                             "stageId double",
                             "status integer",
                             "operateType integer",
                             "upFlag integer",
                             "is_deleted integer",
                             "isRemoteInspection integer",
                             "companyId text"};
  const Strings rxList = {"id integer(30,0)",        "batchBuildingId text(256,0)",
                          "batchName text",          "buildingName text",
                          "lastModifiedTime double", "batchId integer",
                          "buildingId integer",      "dbUrl text",
                          "companyId integer",       "projectId integer",
                          "stageId integer",         "upFlag integer",
                          "is_deleted integer",      "isRemoteInspection integer",
                          "isNeedImg integer",       "allowOneClickQualified integer"};
  struct Case {
    int type;
    const char* file;
    std::uint32_t version;
    // Null marks a database that must hold no tables.
    const char* table;
    Strings columns;
  };
  const Case cases[] = {
      {0, "PLDatabase.db", 2, "InfoListTable", houseList},
      {3, "PLCheckOnlineDatabase.db", 2, "InfoListTable", houseList},
      {4, "PLCheckUIDatabase.db", 0, nullptr, {}},
      {5, "PLCheckRXDatabase.db", 4, "RXInfoListTable", rxList},
  };
  for (const auto& c : cases) {
    auto db = PLDBManager::openDBManagerWithType(c.type);
    ASSERT_TRUE(db) << c.type;
    EXPECT_EQ(db->databasePath(), os::fs::join(userDBFolder(), c.file));
    EXPECT_EQ(db->userVersion(), c.version) << c.type;
    // List databases open without defensive mode; batch files opened by path have it on, as the
    // chain test checks.
    EXPECT_FALSE(db->defensive());
    if (c.table) {
      EXPECT_EQ(columnTypes(*db, c.table), c.columns) << c.type;
    } else {
      // sqlite_master has a row for each table, index, view and trigger, so an empty result means
      // that the schema is empty.
      EXPECT_TRUE(rows(*db, "SELECT name FROM sqlite_master").empty());
    }
  }
  // A second opening changes nothing.
  auto again = PLDBManager::openDBManagerWithType(0);
  EXPECT_EQ(columnTypes(*again, "InfoListTable"), houseList);
}

TEST_F(PLDBManagerOpenTest, ListDatabasesLiveInTheSignedInUsersFolder) {
  PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}});
  // Waits for the work queued on infoQueue, so that the saved account is in place before the
  // database folder is derived from it.
  PLSingleton::shareInstance().infoQueue()->drain();
  auto db = PLDBManager::openDBManagerWithType(5);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->databasePath(),
            os::fs::join(os::Sandbox::documents(), "A1/DBs/PLCheckRXDatabase.db"));
  EXPECT_TRUE(os::fs::exists(db->databasePath()));
}

TEST_F(PLDBManagerOpenTest, ReservedAndUnknownTypesOpenNothing) {
  // Numbers without a database give an empty pointer, which callers must test before use.
  for (int type : {1, 2, 6, -1}) EXPECT_FALSE(PLDBManager::openDBManagerWithType(type)) << type;
  EXPECT_FALSE(os::fs::exists(os::fs::join(userDBFolder(), "NULL")));
  EXPECT_FALSE(PLDBManager::openDBManagerAtPath(""));
  // A relative path that climbs out of the database folder is refused, as is an empty one.
  EXPECT_FALSE(PLDBManager::openDBManagerAtPath("../escape.db", true));
  // An absolute path comes back unchanged. A relative one is joined to the user's database folder
  // and its parent folders are created, but not the file: "sub/x.db" makes the folder sub and
  // leaves it empty.
  EXPECT_EQ(PLDBManager::createPath("/abs/x.db"), "/abs/x.db");
  EXPECT_EQ(PLDBManager::createPath("sub/x.db"), os::fs::join(userDBFolder(), "sub/x.db"));
  EXPECT_TRUE(os::fs::isDirectory(os::fs::join(userDBFolder(), "sub")));
  EXPECT_FALSE(os::fs::exists(os::fs::join(userDBFolder(), "sub/x.db")));
}

// What a downloaded batch file holds before it is opened, and what it must hold after.
struct ChainCase {
  const char* label;
  const char* key;  // object key below Files
  const char* initialSql;
  // Version stored in the file before it is opened; steps up to and including this number count as
  // done and are not run.
  int initialVersion;
  std::uint32_t finalVersion;
  Strings tablesAfter;                                        // tables that must exist
  std::vector<std::pair<const char*, Strings>> columnsAfter;  // exact column lists
  // Tables that must not exist, to show that a skipped step or a step of another chain did not
  // create them.
  Strings tablesAbsent;
};

// Only the two tables that house steps add columns to, cut down to two columns each, so that every
// further column seen in a case comes from a step.
const char* kHouseTables =
    "CREATE TABLE hi_unaccepted_record (id INTEGER, unid TEXT);"
    "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT);";
const char* kRxRoom = "CREATE TABLE rx_cka_batch_room (id INTEGER, name TEXT);";

// The object key picks the chain and with it the last version: 3 for house, 2 for
// check-acceptance, 3 for second line. "outer/cka/db/rx_cka_batchId/9.db" fits two chains;
// check-acceptance wins, so the file stops at 2 without the second-line tables. A house file that
// starts at 1 never gets is_signed, because step 1 counts as done. Where a table to be altered is
// missing, that change is passed over, the table is not created and the version still rises to the
// end.
const ChainCase kChains[] = {
    {"house batch",
     "new/hi/db/1/2/batch.db",
     kHouseTables,
     0,
     3,
     {"hi_online_inspect_room_materials"},
     {{"hi_unaccepted_record", {"id", "unid", "is_signed"}},
      {"hi_inspection_room",
       {"id", "room_name", "online_inspection_materials_remark",
        "online_inspection_materials_status", "floor_sort"}},
      {"hi_online_inspect_room_materials",
       {"id", "batchId", "roomId", "materialsType", "materialsUrl", "unid", "remark", "localUrl",
        "lastModifiedTime", "classTag", "isDeleted", "inspectionRoomId", "upflag",
        "approvalStatus"}}},
     {}},
    {"house batch lacking a table a step alters",
     "new/hi/db/1/3/batch.db",
     "CREATE TABLE hi_inspection_room (id INTEGER);",
     0,
     3,
     {"hi_online_inspect_room_materials"},
     {{"hi_inspection_room",
       {"id", "online_inspection_materials_remark", "online_inspection_materials_status",
        "floor_sort"}}},
     {"hi_unaccepted_record"}},
    {"house batch already at version 1 skips step 1",
     "new/hi/db/1/4/batch.db",
     kHouseTables,
     1,
     3,
     {},
     {{"hi_unaccepted_record", {"id", "unid"}}},
     {}},
    {"house batch at version 3 is not changed",
     "new/hi/db/1/5/batch.db",
     kHouseTables,
     3,
     3,
     {},
     {{"hi_inspection_room", {"id", "room_name"}}},
     {"hi_online_inspect_room_materials"}},
    {"check-acceptance batch",
     "outer/cka/db/7/batch.db",
     "",
     0,
     2,
     {"cka_order_checklog", "cka_order_checklog_img"},
     {{"cka_order_checklog",
       {"id", "batch_info_id", "unid", "order_unid", "enginner_name", "remark",
        "enginner_account_id", "created_by", "company_id", "last_modified_time", "last_modified_by",
        "created_time", "is_deleted", "upflag", "check_status"}},
      {"cka_order_checklog_img",
       {"id", "batch_info_id", "unid", "order_checklog_id", "checklog_unid", "img_url",
        "local_path", "created_by", "company_id", "last_modified_time", "last_modified_by",
        "created_time", "is_deleted", "upflag"}}},
     {}},
    {"check-acceptance wins over second line",
     "outer/cka/db/rx_cka_batchId/9.db",
     kRxRoom,
     0,
     2,
     {"cka_order_checklog"},
     {{"rx_cka_batch_room", {"id", "name"}}},
     {"rx_cka_all_major_item", "cka_corpus"}},
    {"check-acceptance batch at version 2 is not changed",
     "outer/cka/db/8/batch.db",
     "",
     2,
     2,
     {},
     {},
     {"cka_order_checklog"}},
    {"second-line batch",
     "outer/rx_cka_batchId/5/building.db",
     kRxRoom,
     0,
     3,
     {"rx_cka_batch_room_equipment_info", "rx_cka_all_major_item", "cka_corpus"},
     {{"rx_cka_batch_room", {"id", "name", "floor_sort", "room_type", "space_point_type"}},
      {"rx_cka_batch_room_equipment_info",
       {"id", "batch_id", "room_id", "name", "code", "company_id", "last_modified_time",
        "is_deleted"}},
      {"rx_cka_all_major_item", {"id", "major_name", "item_name"}},
      {"cka_corpus",
       {"id", "problem_desc", "use_times", "last_modified_time", "upFlag", "is_deleted"}}},
     {}},
    {"second-line batch lacking its room table",
     "outer/rx_cka_batchId/6/building.db",
     "",
     0,
     3,
     {"rx_cka_all_major_item", "cka_corpus"},
     {},
     {"rx_cka_batch_room"}},
};

class PLDBManagerChainTest : public DBTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(PLDBManagerChainTest, ChainChosenByPathStopsAtItsLastVersion) {
  const ChainCase& c = GetParam();
  // The chain is chosen by path, so the file must lie under the same key below Files as a
  // downloaded one; its contents alone would not select a chain.
  const std::string path = pathInDocuments(std::string("test/Files/") + c.key);
  // Must come before the opening, which reads the stored version to decide which steps to run.
  makeFile(path, c.initialSql, c.initialVersion);

  auto db = PLDBManager::openDBManagerAtPath(path);
  ASSERT_TRUE(db);
  EXPECT_TRUE(db->defensive());
  EXPECT_EQ(db->userVersion(), c.finalVersion);
  for (const auto& table : c.tablesAfter) EXPECT_TRUE(db->tableExists(table)) << table;
  // Exact lists, so a column added twice, left out or put in another order fails.
  for (const auto& [table, columns] : c.columnsAfter)
    EXPECT_EQ(db->columnNames(table), columns) << table;
  for (const auto& table : c.tablesAbsent) EXPECT_FALSE(db->tableExists(table)) << table;

  // Opening again neither fails nor changes anything.
  auto again = PLDBManager::openDBManagerAtPath(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->userVersion(), c.finalVersion);
  for (const auto& [table, columns] : c.columnsAfter)
    EXPECT_EQ(again->columnNames(table), columns) << table;
}

// googletest accepts only letters, digits and underscores in these names, so the index is used;
// the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(Chains, PLDBManagerChainTest, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// With version 3 of 4 stored, one step is left, and it adds allowOneClickQualified. The table
// lacks most columns of a full list and stays that way: the stored number, not the columns
// present, decides which steps run.
TEST_F(PLDBManagerOpenTest, SecondLineListFromAnOldVersionTakesOnlyTheMissingSteps) {
  const std::string path = os::fs::join(userDBFolder(), "PLCheckRXDatabase.db");
  os::fs::createDirectories(userDBFolder());
  makeFile(path, "CREATE TABLE RXInfoListTable (batchBuildingId text, isNeedImg integer)", 3);
  auto db = PLDBManager::openDBManagerWithType(5);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->userVersion(), 4u);
  EXPECT_EQ(db->columnNames("RXInfoListTable"),
            (Strings{"batchBuildingId", "isNeedImg", "allowOneClickQualified"}));
}

// An upgrade that cannot get the file must leave it as it was, with its old version, so that a
// later opening finds the same steps still due. Here the file stays at 0 while it is held and
// reaches 3 on the next normal opening.
TEST_F(PLDBManagerOpenTest, UpgradeWaitsWhenAnotherConnectionHoldsTheFile) {
  const std::string path = pathInDocuments("test/Files/new/hi/db/9/batch.db");
  makeFile(path, kHouseTables, 0);
  PLDatabase holder(path);
  ASSERT_TRUE(holder.open());
  // An immediate transaction takes SQLite's write lock at once, without waiting for a first write.
  // Other connections can still open the file, but cannot write to it until the commit.
  ASSERT_TRUE(holder.beginImmediateTransaction());
  {
    // The opener's busy time-out would wait: give it none for this test.
    auto db = std::make_shared<PLDBManager>(path);
    db->setLogsErrors(false);
    db->setBusyTimeout(0);
    ASSERT_TRUE(db->open());
    PLDBManager::upgradeDatabaseIfNeeded(*db, false);
    ASSERT_TRUE(holder.commit());
    // Releasing the lock does not make the missed upgrade run afterwards: the version stays 0
    // until the file is opened through the manager again.
    EXPECT_EQ(db->userVersion(), 0u);
  }
  auto later = PLDBManager::openDBManagerAtPath(path);
  EXPECT_EQ(later->userVersion(), 3u);
}

// ---- statements ----

class PLDBManagerStatementTest : public DBTest {
 protected:
  void SetUp() override {
    // Has to run first, because the relative name "rows.db" is resolved in a folder that depends
    // on the fixture's user. If an ASSERT below fails, googletest skips the test body, so no test
    // runs with a null db_.
    DBTest::SetUp();
    db_ = PLDBManager::openDBManagerAtPath("rows.db", true);
    ASSERT_TRUE(db_);
    ASSERT_TRUE(db_->createTable(
        "items", "id integer, unid text, name text, upflag integer, is_signed integer"));
  }
  // Sorted by rowid, which here is insertion order. id is a plain column and not the primary key,
  // so a test can change it and still find the same row at the same index: after id 5 becomes 50,
  // that row is still all()[0].
  std::vector<os::Value> all() {
    return rows(*db_, "SELECT id, unid, name, upflag FROM items ORDER BY rowid");
  }
  std::string allJSON() { return os::toJSON(os::Value(all())); }

  std::shared_ptr<PLDBManager> db_;
};

// Names are compared without regard to case, as SQLite does. "ITEMS" is therefore the existing
// table: the call reports success, and its own column list is ignored.
TEST_F(PLDBManagerStatementTest, CreateTableAndColumnsAreAddedOnlyWhenMissing) {
  EXPECT_TRUE(db_->createTable("ITEMS", "other text"));
  EXPECT_EQ(db_->columnNames("items").size(), 5u);
  EXPECT_FALSE(db_->createTable("", "x"));
  EXPECT_FALSE(db_->createTable("y", ""));
  // Adds nothing, because name exists already. The five columns from SetUp plus extra and note
  // make the 7 checked below.
  db_->insertNewColumnInDBTableName("items", "NAME");
  db_->insertNewColumnInDBTableName("items", "extra");
  db_->insertNewColumnAndAttributeInDBTableName("items", "note", "text");
  EXPECT_EQ(columnTypes(*db_, "items").back(), "note text");
  EXPECT_EQ(db_->columnNames("items").size(), 7u);
}

// Column names become part of the statement text and cannot be bound like values, so only keys
// that name a real column may be used. The others are dropped without failing the insert, even one
// that carries SQL. "Name" still reaches the column name, since case is ignored.
TEST_F(PLDBManagerStatementTest, InsertWritesKnownColumnsOnly) {
  EXPECT_TRUE(db_->insertInTable(
      "items", {{"id", 1}, {"Name", "a"}, {"indexPath", 3}, {"bogus) VALUES (1); --", 1}}));
  EXPECT_EQ(allJSON(), R"([{"id":1,"unid":null,"name":"a","upflag":null}])");

  // With null, or with no key that names a column, nothing is left to insert and the call fails
  // instead of adding an empty row.
  EXPECT_FALSE(db_->insertInTable("items", nullptr));
  EXPECT_FALSE(db_->insertInTable("items", {{"nothing", 1}}));
  EXPECT_FALSE(db_->insertInTable("missing", {{"id", 1}}));
  EXPECT_FALSE(db_->insertOrReplaceInTable("missing", {{"id", 1}}));
  EXPECT_EQ(all().size(), 1u);
}

TEST_F(PLDBManagerStatementTest, InsertOrReplaceReplacesByKeyAndTextInsertBindsNames) {
  // SQLite replaces a row only on a uniqueness conflict, so this needs a table with a primary key.
  // In items, which has none, the second call would add a second row.
  ASSERT_TRUE(db_->createTable("keyed", "unid text primary key, name text"));
  EXPECT_TRUE(db_->insertOrReplaceInTable("keyed", {{"unid", "U1"}, {"name", "a"}}));
  EXPECT_TRUE(db_->insertOrReplaceInTable("keyed", {{"unid", "U1"}, {"name", "b"}}));
  EXPECT_EQ(os::toJSON(os::Value(rows(*db_, "SELECT * FROM keyed"))),
            R"([{"unid":"U1","name":"b"}])");

  // In this form the caller writes the column and placeholder lists, and the dictionary is bound
  // by name. The spare key "x" has no placeholder and does no harm.
  EXPECT_TRUE(
      db_->insertInTable("items", "id, name", ":id, :name", {{"id", 4}, {"name", "n"}, {"x", 1}}));
  EXPECT_EQ(allJSON(), R"([{"id":4,"unid":null,"name":"n","upflag":null}])");
}

TEST_F(PLDBManagerStatementTest, UpdateRenamesKeysAndDropsWhatIsNoColumn) {
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 5}, {"name", "old"}}));
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 6}, {"name", "other"}}));
  // Keys are brought to the table's spelling first: "ID" and "upFlag" reach id and upflag, and
  // "signed" reaches is_signed. "indexPath" and "pic" match nothing and are dropped, which is no
  // failure as long as something is left to set.
  EXPECT_TRUE(db_->updateTable(
      "items", {{"ID", 5}, {"upFlag", 2}, {"indexPath", "0-1"}, {"signed", 1}, {"pic", "x"}},
      {{"id", 5}}));
  EXPECT_EQ(
      allJSON(),
      R"([{"id":5,"unid":null,"name":"old","upflag":2},{"id":6,"unid":null,"name":"other","upflag":null}])");
  EXPECT_EQ(rows(*db_, "SELECT is_signed FROM items WHERE id = 5")[0]["is_signed"], 1);

  // "vid" is another spelling of the id.
  EXPECT_TRUE(db_->updateTable("items", {{"vid", 50}}, {{"id", 5}}));
  EXPECT_EQ(all()[0]["id"], 50);
}

TEST_F(PLDBManagerStatementTest, UpdateConditionsDecideWhichRowsChange) {
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 1}, {"name", "a"}}));
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 2}, {"name", "b"}}));
  const std::string before = allJSON();

  // A condition on a column that is no column of the table changes nothing (and does not widen).
  EXPECT_FALSE(db_->updateTable("items", {{"name", "x"}}, {{"idx", 1}}));
  // One unknown column fails the whole update, even beside a known one. Dropping it, as is done
  // with values, would turn this condition into id = 1 alone and change a row the caller did not
  // ask for.
  EXPECT_FALSE(db_->updateTable("items", {{"name", "x"}}, {{"id", 1}, {"nope", 1}}));
  // An empty object is refused, while null means every row. A condition that came out empty by
  // accident therefore cannot rewrite the whole table.
  EXPECT_FALSE(db_->updateTable("items", {{"name", "x"}}, os::Value::object()));
  // Nothing left to set: no statement runs.
  EXPECT_FALSE(db_->updateTable("items", {{"indexPath", 1}, {"pic", 2}}, {{"id", 1}}));
  EXPECT_FALSE(db_->updateTable("items", nullptr, {{"id", 1}}));
  EXPECT_FALSE(db_->updateTable("missing", {{"name", "x"}}, nullptr));
  EXPECT_EQ(allJSON(), before);

  // Text matches the integer column; the condition's column is compared case-insensitively.
  EXPECT_TRUE(db_->updateTable("items", {{"name", "one"}}, {{"ID", "1"}}));
  // The column has integer affinity, so SQLite converts the bound text "1" to a number before it
  // compares.
  EXPECT_EQ(all()[0]["name"], "one");
  EXPECT_EQ(all()[1]["name"], "b");

  // A value set and a value compared on the same column keep their own values.
  EXPECT_TRUE(db_->updateTable("items", {{"id", 20}, {"name", "two"}}, {{"id", 2}}));
  // If both uses of id shared one bound value, the update would look for id = 20, find no row and
  // leave this one at 2.
  EXPECT_EQ(all()[1]["id"], 20);

  // Without a condition every row changes.
  EXPECT_TRUE(db_->updateTable("items", {{"upflag", 4}}, nullptr));
  for (const auto& row : all()) EXPECT_EQ(row["upflag"], 4);
}

TEST_F(PLDBManagerStatementTest, DeleteByConditionAndTheWholeTable) {
  for (int i = 1; i <= 3; ++i)
    ASSERT_TRUE(db_->insertInTable("items", {{"id", i}, {"unid", "U" + std::to_string(i)}}));
  // uuid is no column of items. Ignoring the condition would delete all three rows, so the call
  // fails instead.
  EXPECT_FALSE(db_->deleteColumnInTable("items", {{"uuid", "U1"}}));
  EXPECT_FALSE(db_->deleteColumnInTable("missing", nullptr));
  EXPECT_EQ(all().size(), 3u);
  EXPECT_TRUE(db_->deleteColumnInTable("items", {{"unid", "U1"}, {"id", 1}}));
  EXPECT_EQ(all().size(), 2u);
  // As with updates, null stands for no condition, and every row goes.
  EXPECT_TRUE(db_->deleteColumnInTable("items", nullptr));
  EXPECT_TRUE(all().empty());
}

TEST_F(PLDBManagerStatementTest, ValuesHoldingSqlAreStoredAndMatchedLiterally) {
  // Texts chosen to upset a statement that pastes its values in: quotes, LIKE wildcards,
  // placeholder forms, a column's own name and a line break. Each must be stored unchanged and,
  // used as a condition, must touch its own row only.
  const Strings tricky = {
      "it's", "say \"hi\"", "100%", "_%",           "?",
      "?1",   ":name",      "unid", "x' OR '1'='1", "\"); DELETE FROM items; --",
      "a\nb"};
  int id = 0;
  for (const auto& text : tricky)
    ASSERT_TRUE(db_->insertInTable("items", {{"id", ++id}, {"unid", text}, {"name", text}}));
  ASSERT_EQ(all().size(), tricky.size());

  id = 0;
  for (const auto& text : tricky) {
    ++id;
    SCOPED_TRACE(text);
    EXPECT_TRUE(db_->queryExistColumnInTable("items", {{"unid", text}}));
    // Writes the row's own id as its flag, so a condition that hits too much leaves a trace. Were
    // "_%", the fourth text, treated as a pattern, rows 1 to 3 would end with flag 4 and the count
    // after the loop would fall short.
    EXPECT_TRUE(db_->updateTable("items", {{"upflag", id}}, {{"unid", text}}));
    auto stored = rows(*db_, "SELECT name, upflag FROM items WHERE id = ?", {id});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], text);
    EXPECT_EQ(stored[0]["upflag"], id);
  }
  EXPECT_EQ(rows(*db_, "SELECT count(*) AS n FROM items WHERE upflag = id")[0]["n"],
            int(tricky.size()));

  // A value that spells a column name matches only that literal text.
  EXPECT_TRUE(db_->deleteColumnInTable("items", {{"unid", "unid"}}));
  // Read as a column, the condition would be unid = unid, true for every row here, and the table
  // would be empty.
  EXPECT_EQ(all().size(), tricky.size() - 1);
  // Values are compared for equality and not with LIKE, so "%" finds nothing although other texts
  // contain it.
  EXPECT_FALSE(db_->queryExistColumnInTable("items", {{"unid", "%"}}));
}

TEST_F(PLDBManagerStatementTest, QueriesHandTheirCursorOrDoNotCallBack) {
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 1}, {"name", "a"}, {"upflag", 2}}));
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 2}, {"name", "b"}, {"upflag", 4}}));

  int calls = 0;
  // For a missing table the callback is not run at all, so a caller must set its defaults before
  // the query and not inside the callback.
  db_->query("*", "missing", PLSqlCondition(), [&](PLResultSet&) { ++calls; });
  EXPECT_EQ(calls, 0);

  std::vector<os::Value> found;
  // The callback runs once per query, not once per row; it has to step through the cursor itself.
  db_->query("id, name", "items", PLSqlCondition().equal("upflag", 2), [&](PLResultSet& rs) {
    ++calls;
    while (rs.next()) found.push_back(rs.resultDictionary());
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(os::toJSON(os::Value(found)), R"([{"id":1,"name":"a"}])");

  // Starts as true, so the check after the query also fails if the callback never ran.
  bool valid = true;
  // Unlike the form that takes a table name, plain SQL that fails still calls back, with a cursor
  // that reports itself invalid and yields no row.
  db_->query("SELECT * FROM nowhere", [&](PLResultSet& rs) {
    valid = rs.isValid();
    EXPECT_FALSE(rs.next());
  });
  EXPECT_FALSE(valid);
  db_->query("SELECT name FROM items WHERE id = ?", {2}, [&](PLResultSet& rs) {
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.resultDictionary()["name"], "b");
  });
}

TEST_F(PLDBManagerStatementTest, ExistenceTests) {
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 5}}));
  EXPECT_TRUE(db_->queryExistColumnInTable("items", {{"id", 5}}));
  EXPECT_TRUE(db_->queryExistColumnInTable("items", {{"id", "5"}}));
  EXPECT_FALSE(db_->queryExistColumnInTable("items", {{"id", 6}}));
  // Without a condition, one row of any kind in the table is enough.
  EXPECT_TRUE(db_->queryExistColumnInTable("items", nullptr));
  EXPECT_FALSE(db_->queryExistColumnInTable("items", {{"idx", 5}}));
  EXPECT_FALSE(db_->queryExistColumnInTable("missing", nullptr));

  ASSERT_TRUE(db_->createTable("hi_delivery_record", "id integer, createdDate integer"));
  // The key is searched for as a part of the lower-cased column names and is itself used as given.
  // "date" is found inside "createddate", but "createdDate" is not, because of its capital D.
  // Callers must pass lower case, and a hit does not prove that a column of exactly that name
  // exists.
  EXPECT_TRUE(db_->queryExistColumnKeyInTable("hi_delivery_record", "createddate"));
  EXPECT_TRUE(db_->queryExistColumnKeyInTable("hi_delivery_record", "date"));
  EXPECT_FALSE(db_->queryExistColumnKeyInTable("hi_delivery_record", "createdDate"));
  auto list = PLDBManager::openDBManagerWithType(0);
  EXPECT_FALSE(list->queryExistColumnKeyInTable("InfoListTable", "isRemoteInspection"));
  EXPECT_TRUE(list->queryExistColumnKeyInTable("InfoListTable", "isremote"));
}

// Both calls leave the connection closed, yet the next helper call opens it again, so the same
// manager object stays usable.
TEST_F(PLDBManagerStatementTest, DeleteTableAndDropTableCloseTheConnectionWhichReopens) {
  ASSERT_TRUE(db_->insertInTable("items", {{"id", 1}}));
  EXPECT_TRUE(db_->deleteTable("items"));
  EXPECT_FALSE(db_->isOpen());
  EXPECT_TRUE(db_->insertInTable("items", {{"id", 2}}));
  // Just the new row: deleteTable removed the earlier one but kept the table, or the insert would
  // have failed.
  EXPECT_EQ(all().size(), 1u);
  EXPECT_TRUE(db_->dropTable("items"));
  EXPECT_FALSE(db_->isOpen());
  EXPECT_FALSE(db_->tableExists("items"));
  // Dropping a table that is already gone counts as success, so the call can be repeated.
  EXPECT_TRUE(db_->dropTable("items"));
}

TEST(PLDBManagerValues, ValuesByColumnsMapsAndJoins) {
  auto colon = [](const std::string& c) { return ":" + c; };
  // Maps each name and joins the results; with this function, a and b become ":a,:b", a
  // placeholder list as the text form of insertInTable takes it.
  EXPECT_EQ(PLDBManager::valuesByColumns(Strings{"a", "b"}, ",", colon), ":a,:b");
  EXPECT_EQ(PLDBManager::valuesByColumns(Strings{}, ",", colon), "");
  // No list gives no value, while an empty list gives an empty text, so a caller can tell the two
  // apart.
  EXPECT_EQ(PLDBManager::valuesByColumns(std::nullopt, ",", colon), std::nullopt);
}

}  // namespace
