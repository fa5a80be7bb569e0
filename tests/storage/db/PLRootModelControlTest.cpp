/*
 * Runs the record controls against real SQLite files and compares the stored rows as JSON text.
 * Each fixture gives a control a database through setDbm, the tests save, delete or complement
 * records through it, and the rows are then read back with plain SQL over the same database. What
 * decides between insert, update and refusal is the key a record carries (id, unid,
 * batchBuildingId or batch id) together with its up flag. The last tests start from the session
 * instead: a control opens the batch that is current when modelControl() is called, so the session
 * must be set first.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

// A control over a batch database with the hi_ tables the tests write.
class ControlTest : public DBTest {
 protected:
  // The batch file has to be created before it is opened, because opening upgrades the tables it
  // finds. hi_inspection_room starts with six columns and has nine once the control holds the
  // database.
  void SetUp() override {
    DBTest::SetUp();
    path_ = pathInDocuments("test/Files/new/hi/db/1/2.db");
    makeFile(path_,
             "CREATE TABLE hi_order (id INTEGER, unid TEXT, status TEXT, order_title TEXT, upflag "
             "INTEGER,"
             " last_modified_time INTEGER, is_deleted INTEGER, batch_id INTEGER);"
             "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_type INTEGER, "
             "img_url TEXT,"
             " photo_url TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
             "CREATE TABLE hi_unaccepted_record (id INTEGER, unid TEXT);"
             "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, upflag INTEGER, "
             "last_modified_time INTEGER,"
             " is_deleted INTEGER, batch_id INTEGER);");
    control_ = PLRootModelControl::modelControl();
    control_->setDbm(PLDBManager::openDBManagerAtPath(path_));
    ASSERT_TRUE(control_->dbm());
  }

  // Rows come back in rowid order, which shows an update in place. If U1 and U2 are stored and U1
  // is saved again, a delete followed by an insert would list U1 after U2.
  std::vector<os::Value> table(const std::string& name, const std::string& columns) {
    return rows(*control_->dbm(), "SELECT " + columns + " FROM " + name + " ORDER BY rowid");
  }
  std::string tableJSON(const std::string& name, const std::string& columns) {
    return os::toJSON(os::Value(table(name, columns)));
  }

  // Sets no id, so these records can be told apart by unid alone. Flag 2 is what the tests use for
  // a locally changed record.
  static std::shared_ptr<PLProblemlogModel> problem(const std::string& unid,
                                                    const std::string& title) {
    auto p = PLProblemlogModel::model();
    p->unid = unid;
    p->order_title = title;
    p->setUpFlag(2);
    return p;
  }
  // An id of 0 stands for a room that has no id yet. The unid is not set, so a delete of such a
  // room has to go by id.
  static std::shared_ptr<PLRealRoomModel> room(std::int64_t id, const std::string& name,
                                               std::int64_t flag) {
    auto r = PLRealRoomModel::model();
    r->ID = id;
    r->room_name = name;
    r->setUpFlag(flag);
    return r;
  }

  // Kept so that a test can open a second manager on the same file.
  std::string path_;
  std::shared_ptr<PLRootModelControl> control_;
};

// Flag and stored id together decide what saveObj does: flag 1 with a new id inserts, flag 2 with
// a stored id updates, and flag 1 with a stored id is refused with false.
TEST_F(ControlTest, SaveObjInsertsNewRowsAndUpdatesStoredOnesById) {
  EXPECT_TRUE(control_->saveObj(room(7, "101", 1), "hi_inspection_room"));
  EXPECT_TRUE(control_->saveObj(room(8, "102", 1), "hi_inspection_room"));
  // Flag 2 on a stored id: an update of that row only.
  EXPECT_TRUE(control_->saveObj(room(7, "101A", 2), "hi_inspection_room"));
  EXPECT_EQ(tableJSON("hi_inspection_room", "id, room_name, upflag"),
            R"([{"id":7,"room_name":"101A","upflag":2},{"id":8,"room_name":"102","upflag":1}])");

  // A second flag-1 save of a stored id writes nothing: one row, its stored flag kept.
  EXPECT_FALSE(control_->saveObj(room(7, "server copy", 1), "hi_inspection_room"));
  EXPECT_EQ(tableJSON("hi_inspection_room", "id, room_name, upflag"),
            R"([{"id":7,"room_name":"101A","upflag":2},{"id":8,"room_name":"102","upflag":1}])");

  // A row without an id is inserted; a row of an unknown table or no table name writes nothing.
  EXPECT_TRUE(control_->saveObj(room(0, "new", 2), "hi_inspection_room"));
  // Rooms 7 and 8 plus the one saved without an id make three. The refused saves that follow must
  // leave this count as it is.
  EXPECT_EQ(table("hi_inspection_room", "id").size(), 3u);
  EXPECT_FALSE(control_->saveObj(room(9, "x", 2), ""));
  EXPECT_FALSE(control_->saveObj(nullptr, "hi_inspection_room"));
  // This room has a new id and flag 1, which would be inserted into hi_inspection_room, so the
  // false answer comes from the table name alone.
  EXPECT_FALSE(control_->saveObj(room(9, "x", 1), "missing"));
  EXPECT_EQ(table("hi_inspection_room", "id").size(), 3u);
}

TEST_F(ControlTest, WritesKeepOnlyTheColumnsOfTheTable) {
  // A room record carries fields this table lacks (and transient ones it never writes); the
  // upgrade added the material and floor columns.
  auto r = room(5, "201", 2);
  r->customer_name = "王";
  r->hadChecked = true;
  r->floor_sort = 3;
  // Id 5 is not stored yet, so updateObjByID inserts the row rather than reporting that there was
  // nothing to update.
  EXPECT_TRUE(control_->updateObjByID(r, "hi_inspection_room"));
  // Selecting * also fixes the column set: customer_name and hadChecked must not show up, and the
  // columns added by the upgrade follow the original six.
  EXPECT_EQ(
      tableJSON("hi_inspection_room", "*"),
      R"([{"id":5,"room_name":"201","upflag":2,"last_modified_time":0,"is_deleted":0,"batch_id":0,)"
      R"("online_inspection_materials_remark":null,"online_inspection_materials_status":0,"floor_sort":3}])");
}

TEST_F(ControlTest, InsertOrUpdateByUnidAndById) {
  // All three saves carry flag 2, so only the stored unid can make the third one an update. U1
  // keeps its first place and takes the new title.
  EXPECT_TRUE(control_->saveObjByUnid(problem("U1", "first"), "hi_order"));
  EXPECT_TRUE(control_->saveObjByUnid(problem("U2", "other"), "hi_order"));
  EXPECT_TRUE(control_->saveObjByUnid(problem("U1", "second"), "hi_order"));
  EXPECT_EQ(tableJSON("hi_order", "unid, order_title"),
            R"([{"unid":"U1","order_title":"second"},{"unid":"U2","order_title":"other"}])");

  // The text "(null)" counts as no unid, just like the empty string. Storing it would let
  // unrelated records share one key and overwrite each other.
  for (const char* empty : {"", "(null)"})
    EXPECT_FALSE(control_->saveObjByUnid(problem(empty, "x"), "hi_order"));
  // A fresh model that was never given a unid is refused in the same way.
  EXPECT_FALSE(control_->saveObjByUnid(PLProblemlogModel::model(), "hi_order"));
  EXPECT_EQ(table("hi_order", "unid").size(), 2u);

  EXPECT_TRUE(control_->updateObjByID(room(3, "a", 2), "hi_inspection_room"));
  EXPECT_TRUE(control_->updateObjByID(room(3, "b", 4), "hi_inspection_room"));
  // Unlike saveObj, which inserts a room with id 0, updateObjByID needs an id and refuses it.
  EXPECT_FALSE(control_->updateObjByID(room(0, "c", 2), "hi_inspection_room"));
  EXPECT_EQ(tableJSON("hi_inspection_room", "id, room_name, upflag"),
            R"([{"id":3,"room_name":"b","upflag":4}])");
}

TEST_F(ControlTest, KeysHoldingSqlAreMatchedLiterally) {
  // Each key would go wrong in its own way if it were pasted into SQL. "unid" in double quotes
  // would be read as the column and match each row, "%" would match widely under LIKE, and a quote
  // would end the literal early.
  const std::vector<std::string> unids = {
      "a\"b", "it's", "50%", "?", "unid", "\" OR \"1\"=\"1", "x'); DROP TABLE hi_order;--"};
  for (const auto& unid : unids)
    ASSERT_TRUE(control_->saveObjByUnid(problem(unid, "v1"), "hi_order")) << unid;
  // The second pass has to find the row of the first pass for each key. An insert instead of an
  // update would give 14 rows rather than 7, and a match that is too wide would overwrite the
  // titles of other keys.
  for (const auto& unid : unids)
    ASSERT_TRUE(control_->saveObjByUnid(problem(unid, "v2:" + unid), "hi_order")) << unid;
  auto stored = table("hi_order", "unid, order_title");
  ASSERT_EQ(stored.size(), unids.size());
  for (std::size_t i = 0; i < unids.size(); ++i) {
    EXPECT_EQ(stored[i]["unid"], unids[i]);
    EXPECT_EQ(stored[i]["order_title"], "v2:" + unids[i]);
  }
  // Removes just the row whose unid is the word "unid". A comparison of the column with itself
  // would empty the table.
  EXPECT_TRUE(control_->deleteObj(problem("unid", ""), "hi_order"));
  // "%" is not stored as a key, so nothing goes, yet the delete still answers true: success means
  // that the statement ran, not that a row was found. Six of the seven rows remain.
  EXPECT_TRUE(control_->deleteObj(problem("%", ""), "hi_order"));
  EXPECT_EQ(table("hi_order", "unid").size(), unids.size() - 1);
}

TEST_F(ControlTest, DeleteByUnidOrById) {
  // Two rows share the unid U under ids 1 and 2, and V reuses id 1. A delete that looked at the id
  // as well, or instead, would leave a U row or take V.
  for (int id : {1, 2})
    ASSERT_TRUE(control_->dbm()->insertInTable("hi_order", {{"id", id}, {"unid", "U"}}));
  ASSERT_TRUE(control_->dbm()->insertInTable("hi_order", {{"id", 1}, {"unid", "V"}}));
  ASSERT_TRUE(control_->dbm()->insertInTable("hi_inspection_room", {{"id", 4}}));
  ASSERT_TRUE(control_->dbm()->insertInTable("hi_inspection_room", {{"id", 5}}));

  // With a unid every row of it goes, whatever its id.
  auto p = problem("U", "");
  // No row has id 99, so the delete can only succeed in removing both U rows by ignoring the id.
  p->ID = 99;
  EXPECT_TRUE(control_->deleteObj(p, "hi_order"));
  // deleteObj also changes the object it is given: its up flag goes from 2 to 16, although the row
  // itself is gone from the table.
  EXPECT_EQ(p->upFlag(), 16);
  EXPECT_EQ(tableJSON("hi_order", "id, unid"), R"([{"id":1,"unid":"V"}])");

  // Without one, the row with its id.
  auto r = room(4, "", 2);
  // The room has no unid, so its id 4 selects the row and room 5 stays.
  EXPECT_TRUE(control_->deleteObj(r, "hi_inspection_room"));
  EXPECT_EQ(tableJSON("hi_inspection_room", "id"), R"([{"id":5}])");

  // A failing delete still marks the record.
  auto lost = room(5, "", 2);
  EXPECT_FALSE(control_->deleteObj(lost, "missing"));
  EXPECT_EQ(lost->upFlag(), 16);
}

TEST_F(ControlTest, MaterialsAreInsertedOrReplacedByUnid) {
  auto db = PLDBManager::openDBManagerAtPath(path_);  // the upgrade created the material table
  ASSERT_TRUE(db->tableExists(kPLInspectMaterialTable));
  auto m = PLInspectMaterialModel::model();
  m->unid = "M1";
  m->ID = 3;
  // Goes from -1 to 0 in the second save, which shows that a zero is written like any other value
  // and not skipped as if it were unset.
  m->approvalStatus = -1;
  m->setUpFlag(2);
  // The same call is made twice with flag 2. The first inserts M1 and the second replaces its
  // values, so one row is left.
  EXPECT_TRUE(control_->saveObj(m, kPLInspectMaterialTable));
  m->approvalStatus = 0;
  m->materialsUrl = "new/onlineInspection/M1.jpg";
  // The member last_modified_time is stored in the column lastModifiedTime of this table, and the
  // value needs 64 bits.
  m->last_modified_time = 1700000000000;
  EXPECT_TRUE(control_->saveObj(m, kPLInspectMaterialTable));
  EXPECT_EQ(
      tableJSON(kPLInspectMaterialTable,
                "id, unid, approvalStatus, materialsUrl, upflag, lastModifiedTime"),
      R"([{"id":3,"unid":"M1","approvalStatus":0,"materialsUrl":"new/onlineInspection/M1.jpg","upflag":2,)"
      R"("lastModifiedTime":1700000000000}])");
}

TEST_F(ControlTest, ControlWithoutDatabaseWritesNothing) {
  // modelControl() of the root class gives a control with no database until setDbm is called. Each
  // write on it answers false instead of failing hard, and its list is empty.
  auto bare = PLRootModelControl::modelControl();
  EXPECT_FALSE(bare->dbm());
  EXPECT_TRUE(bare->list().empty());
  EXPECT_FALSE(bare->saveObj(room(1, "a", 2), "hi_inspection_room"));
  EXPECT_FALSE(bare->saveObjByUnid(problem("U", "a"), "hi_order"));
  auto p = problem("U", "a");
  EXPECT_FALSE(bare->deleteObj(p, "hi_order"));
}

// ---- list rows ----

class ListControlTest : public DBTest {
 protected:
  void SetUp() override {
    DBTest::SetUp();
    control_ = PLRootModelControl::modelControl();
    // Opening with type 0 provides InfoListTable, so this fixture creates no table of its own.
    control_->setDbm(PLDBManager::openDBManagerWithType(0));
    ASSERT_TRUE(control_->dbm());
  }
  static std::shared_ptr<PLBaseInfoModel> row(const std::string& batchBuildingId,
                                              const std::string& name, std::int64_t flag) {
    auto r = PLBaseInfoModel::model();
    // An empty key leaves both batchBuildingId and ID unset. The tests use that for a row that
    // cannot be matched with a stored one.
    if (!batchBuildingId.empty()) {
      r->batchBuildingId = batchBuildingId;
      r->ID = std::stoll(batchBuildingId);  // as read back from the table
    }
    r->batchName = name;
    r->projectId = "P1";    // no column
    r->indexPath = {0, 3};  // never stored
    r->setUpFlag(flag);
    return r;
  }
  // Reads upFlag and is_deleted next to the key, since a save or a complement may change these
  // without touching the name.
  std::string listJSON() {
    return os::toJSON(os::Value(rows(*control_->dbm(),
                                     "SELECT id, batchBuildingId, batchName, upFlag, is_deleted "
                                     "FROM InfoListTable ORDER BY rowid")));
  }
  std::shared_ptr<PLRootModelControl> control_;
};

TEST_F(ListControlTest, ListRowsSaveByBatchBuildingId) {
  EXPECT_TRUE(control_->updateObjByBatchBuildingId(row("12345", "A", 1), kPLInfoListTable));
  EXPECT_EQ(
      listJSON(),
      R"([{"id":12345,"batchBuildingId":"12345","batchName":"A","upFlag":1,"is_deleted":0}])");

  // Saved again with a running download: an update of the same row.
  EXPECT_TRUE(control_->saveBatchBuildingModel(row("12345", "A", 0x101), kPLInfoListTable));
  // Back to flag 1 (the download failed): still an update, never a second row.
  EXPECT_TRUE(control_->saveBatchBuildingModel(row("12345", "A2", 1), kPLInfoListTable));
  // Three saves under one key leave one row with the last name and flag. The 0x101 (257) of the
  // middle save has been replaced by 1.
  EXPECT_EQ(
      listJSON(),
      R"([{"id":12345,"batchBuildingId":"12345","batchName":"A2","upFlag":1,"is_deleted":0}])");

  // A new batch with flag 1 and one without a key are inserted.
  EXPECT_TRUE(control_->saveBatchBuildingModel(row("678", "B", 1), kPLInfoListTable));
  // Without a key there is nothing to look up, so saveBatchBuildingModel inserts.
  EXPECT_TRUE(control_->saveBatchBuildingModel(row("", "C", 2), kPLInfoListTable));
  // The rows are 12345, 678 and the one without a key.
  EXPECT_EQ(rows(*control_->dbm(), "SELECT batchName FROM InfoListTable").size(), 3u);
  // updateObjByBatchBuildingId differs from saveBatchBuildingModel here: it needs a key and
  // refuses the row.
  EXPECT_FALSE(control_->updateObjByBatchBuildingId(row("", "D", 2), kPLInfoListTable));
}

TEST_F(ListControlTest, ComplementMarksRowsTheServerNoLongerLists) {
  std::vector<std::shared_ptr<PLBaseInfoModel>> local = {row("11", "a", 4), row("12", "b", 4)};
  for (const auto& r : local)
    ASSERT_TRUE(control_->updateObjByBatchBuildingId(r, kPLInfoListTable));

  // An empty server list marks nothing. Taken literally it would mark the whole local list as
  // deleted.
  control_->complementTable(kPLInfoListTable, local,
                            std::vector<std::shared_ptr<PLBaseInfoModel>>{});
  EXPECT_EQ(local[0]->is_deleted, 0);

  // Row 11 is missing from the server list and is marked both in the object and in the table. Row
  // 12 is listed and keeps its own flag 4, not the 1 of the server row, and 13 is not inserted,
  // because complementing only marks local rows.
  control_->complementTable(kPLInfoListTable, local,
                            std::vector{row("12", "b", 1), row("13", "c", 1)});
  EXPECT_EQ(local[0]->is_deleted, 1);
  EXPECT_EQ(local[1]->is_deleted, 0);
  EXPECT_EQ(listJSON(),
            R"([{"id":11,"batchBuildingId":"11","batchName":"a","upFlag":4,"is_deleted":1},)"
            R"({"id":12,"batchBuildingId":"12","batchName":"b","upFlag":4,"is_deleted":0}])");
}

TEST_F(ListControlTest, SecondLineListRowsKeepTheirOwnColumns) {
  // Replaces the type 0 database from SetUp; RXInfoListTable is found in the one of type 5.
  control_->setDbm(PLDBManager::openDBManagerWithType(5));
  auto r = PLRXBaseInfoModel::model();
  r->batchBuildingId = "B-7";
  r->building = 9;
  r->last_modified_time = 1700000000000;
  r->setUpFlag(1);
  EXPECT_TRUE(control_->updateObjByBatchBuildingId(r, kPLRXInfoListTable));
  r->setUpFlag(4);
  EXPECT_TRUE(control_->saveBatchBuildingModel(r, kPLRXInfoListTable));
  // The id column holds the text key "B-7" as well, building is stored as buildingId, and the time
  // comes back as a real number, hence the trailing .0. Flag 4 shows that the second save updated
  // the first row.
  EXPECT_EQ(
      os::toJSON(
          os::Value(rows(*control_->dbm(),
                         "SELECT id, batchBuildingId, buildingId, lastModifiedTime, upFlag FROM "
                         "RXInfoListTable"))),
      R"([{"id":"B-7","batchBuildingId":"B-7","buildingId":9,"lastModifiedTime":1700000000000.0,"upFlag":4}])");

  // The server list holds only X, so the local B-7 counts as no longer listed and its stored row
  // is marked.
  std::vector local = {r};
  control_->complementRXTable(
      kPLRXInfoListTable, local,
      std::vector{PLRXBaseInfoModel::fromDictionary({{"batchBuildingId", "X"}})});
  EXPECT_EQ(rows(*control_->dbm(), "SELECT is_deleted FROM RXInfoListTable")[0]["is_deleted"], 1);
}

TEST_F(ListControlTest, CheckAcceptanceListRowsSaveByBatchId) {
  control_->setDbm(PLDBManager::openDBManagerWithType(4));
  ASSERT_TRUE(control_->dbm()->createTable(
      kPLUIInfoListTable,
      "id integer, db_file text, upFlag integer, last_modified_time double, "
      "is_deleted integer"));
  // These rows are keyed by the numeric id; db_file only shows which save was stored last.
  auto batch = [](std::int64_t id, const std::string& file, std::int64_t flag) {
    auto r = PLUIBaseInfoModel::fromDictionary({{"id", id}, {"db_file", file}});
    r->setUpFlag(flag);
    return r;
  };
  // Hides the fixture's method of the same name, which reads InfoListTable, for the rest of this
  // test.
  auto listJSON = [&] {
    return os::toJSON(os::Value(
        rows(*control_->dbm(), "SELECT id, db_file, upFlag, is_deleted FROM UIInfoListTable")));
  };
  // Four saves of batch 31 through both methods, with flags 1, 1, 0x101 and 1, must end in one row
  // naming d.db. Batch 32 is new and is inserted even though it has flag 1.
  EXPECT_TRUE(control_->updateObjByBatchID(batch(31, "a.db", 1), kPLUIInfoListTable));
  EXPECT_TRUE(control_->updateObjByBatchID(batch(31, "b.db", 1), kPLUIInfoListTable));
  EXPECT_TRUE(control_->saveUIBatchBuildingModel(batch(31, "c.db", 0x101), kPLUIInfoListTable));
  EXPECT_TRUE(control_->saveUIBatchBuildingModel(batch(31, "d.db", 1), kPLUIInfoListTable));
  EXPECT_TRUE(control_->saveUIBatchBuildingModel(batch(32, "e.db", 1), kPLUIInfoListTable));
  EXPECT_EQ(listJSON(), R"([{"id":31,"db_file":"d.db","upFlag":1,"is_deleted":0},)"
                        R"({"id":32,"db_file":"e.db","upFlag":1,"is_deleted":0}])");

  // The local objects have flag 4 while both stored rows have flag 1. Marking 31 writes the object
  // back, so its stored flag becomes 4, whereas 32 is still listed, is not written and keeps 1.
  std::vector local = {batch(31, "d.db", 4), batch(32, "e.db", 4)};
  control_->complementUITable(kPLUIInfoListTable, local, std::vector{batch(32, "", 1)});
  EXPECT_EQ(listJSON(), R"([{"id":31,"db_file":"d.db","upFlag":4,"is_deleted":1},)"
                        R"({"id":32,"db_file":"e.db","upFlag":1,"is_deleted":0}])");
}

// ---- the controls of the opened batches ----

class BatchControlTest : public DBTest {};

TEST_F(BatchControlTest, ControlsOpenTheCurrentBatchOfTheirKind) {
  auto& session = PLSingleton::shareInstance();
  // No batch is current yet, so each control comes back as an object without a database.
  EXPECT_FALSE(PLBuildingControl::modelControl()->dbm());
  EXPECT_FALSE(PLBatchControl::modelControl()->dbm());
  EXPECT_FALSE(PLRXBatchControl::modelControl()->dbm());

  const std::string house = pathInDocuments("test/Files/new/hi/db/3/4.db");
  makeFile(house, "CREATE TABLE hi_inspection_room (id INTEGER)");
  // The leading slash of dbUrl is accepted: the path is still taken below the Files folder, as the
  // comparison with house shows.
  session.setCurrentInfoModel(PLBaseInfoModel::fromDictionary({{"dbUrl", "/new/hi/db/3/4.db"}}));
  auto building = PLBuildingControl::modelControl();
  ASSERT_TRUE(building->dbm());
  EXPECT_EQ(building->dbm()->databasePath(), house);
  // The file was made with one bare table, and opening it through the control brings it to version
  // 3.
  EXPECT_EQ(building->dbm()->userVersion(), 3u);

  // Both files are made without tables, so the ones looked for below come from opening the batch.
  makeFile(pathInDocuments("test/Files/outer/cka/db/5.db"), "");
  makeFile(pathInDocuments("test/Files/outer/rx_cka_batchId/6/7.db"), "");
  session.setCurrentUIInfoModel(
      PLUIBaseInfoModel::fromDictionary({{"id", 5}, {"db_file", "outer/cka/db/5.db"}}));
  auto batch = PLBatchControl::modelControl();
  ASSERT_TRUE(batch->dbm());
  EXPECT_TRUE(batch->dbm()->tableExists("cka_order_checklog"));

  session.setCurrentRXInfoModel(
      PLRXBaseInfoModel::fromDictionary({{"dbUrl", "outer/rx_cka_batchId/6/7.db"}}));
  auto rx = PLRXBatchControl::modelControl();
  ASSERT_TRUE(rx->dbm());
  EXPECT_TRUE(rx->dbm()->tableExists("cka_corpus"));

  // The control follows the session at the time of the call: the class that has just opened 7.db
  // now gets a path that climbs out of the Files folder and yields no database.
  session.setCurrentRXInfoModel(PLRXBaseInfoModel::fromDictionary({{"dbUrl", "../../outside.db"}}));
  EXPECT_FALSE(PLRXBatchControl::modelControl()->dbm());
}

TEST_F(BatchControlTest, PhotosWaitingForUploadOfAProblem) {
  const std::string house = pathInDocuments("test/Files/new/hi/db/3/5.db");
  // Rows b to e each miss the query for P and type 10 by one thing: b has type 30, c has flag 4, d
  // is deleted and e belongs to Q. That leaves a and f.
  makeFile(house,
           "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_type INTEGER, "
           "img_url TEXT,"
           " upflag INTEGER, is_deleted INTEGER, last_modified_time INTEGER);"
           "INSERT INTO hi_order_img VALUES (1, 'a', 'P', 10, 'k/a.png', 2, 0, 0);"
           "INSERT INTO hi_order_img VALUES (2, 'b', 'P', 30, 'k/b.png', 2, 0, 0);"
           "INSERT INTO hi_order_img VALUES (3, 'c', 'P', 10, 'k/c.png', 4, 0, 0);"
           "INSERT INTO hi_order_img VALUES (4, 'd', 'P', 10, 'k/d.png', 2, 1, 0);"
           "INSERT INTO hi_order_img VALUES (5, 'e', 'Q', 10, 'k/e.png', 2, 0, 0);"
           "INSERT INTO hi_order_img VALUES (6, 'f', 'P', 10, 'k/f.png', 2, 0, 0);");
  PLSingleton::shareInstance().setCurrentInfoModel(
      PLBaseInfoModel::fromDictionary({{"dbUrl", "new/hi/db/3/5.db"}}));
  auto control = PLBuildingControl::modelControl();
  auto photos = control->queryImageModelsWithProblemUnid("P", 10);
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(photos[0]->img_url, "k/a.png");
  EXPECT_EQ(photos[1]->img_url, "k/f.png");
  EXPECT_EQ(photos[0]->upFlag(), 2);
  // The quote is part of the value. Read as SQL, the condition would be true for any row and
  // return photos.
  EXPECT_TRUE(control->queryImageModelsWithProblemUnid("P' OR '1'='1", 10).empty());
}

}  // namespace
