#include <gtest/gtest.h>

#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

class HouseRefreshTest : public MergeTest {
 protected:
  void open(const std::string& rows = "") {
    path_ = makeBatch(kHouseKey, kHouseSchema, rows);
    auto building = PLBaseInfoModel::model();
    building->dbUrl = std::string("/") + kHouseKey;
    building->batchId = 31;
    building->building = 32;
    control_ = PLBuildingDataRefreshControl::modelControl();
    control_->setCheckModel(building);
    ASSERT_TRUE(control_->dbm());
  }
  std::string table(const std::string& name, const std::string& columns) {
    return tableJSON(path_, name, columns);
  }
  // A reply member in the house-inspection shape: {"result": rows}.
  static os::Value member(const char* rowsJSON) {
    return os::Value{{"result", *os::parseJSON(rowsJSON)}, {"total", 9}};
  }

  std::string path_;
  std::shared_ptr<PLBuildingDataRefreshControl> control_;
};

TEST_F(HouseRefreshTest, WatermarksAreTheNewestTimesAndTheBodyCarriesThem) {
  open(
      "INSERT INTO hi_order (unid, last_modified_time) VALUES ('a', 1700000000123), ('b', 5);"
      "INSERT INTO hi_online_inspect_room_materials (unid, lastModifiedTime) VALUES ('m', 77);"
      "INSERT INTO base_position (id, last_modified_time) VALUES (1, NULL);");
  control_->queryMaxUptime();
  EXPECT_EQ(control_->problem_log_maxUptime(), 1700000000123u);
  EXPECT_EQ(control_->inspect_materials_maxUptime(), 77u);  // its own time column
  EXPECT_EQ(control_->rel_room_maxUptime(), 0u);            // empty table
  EXPECT_EQ(control_->position_maxUptime(), 0u);            // no row has a time
  EXPECT_EQ(control_->builder_maxUptime(), 0u);             // table missing from the file

  const std::string entry = R"({"batch_id":31,"building_id":32,"last_modified_time":%@})";
  auto body = control_->modifyModel()->bodyDictionary();
  EXPECT_EQ(body.size(), 14u);
  EXPECT_EQ(body["hi_order_map"], *os::parseJSON(os::format(entry, "1700000000123")));
  EXPECT_EQ(body["hi_inspection_room_map"], *os::parseJSON(os::format(entry, "0")));
  EXPECT_FALSE(body.contains("hi_online_inspect_room_materials_map"));
  EXPECT_FALSE(body.contains("pageNo"));

  // An online room-check batch building asks for rooms, positions and materials only.
  control_->checkModel()->isRemoteInspection = 1;
  body = control_->modifyModel()->bodyDictionary();
  EXPECT_EQ(os::toJSON(body),
            R"({"hi_inspection_room_map":{"batch_id":31,"building_id":32,"last_modified_time":0},)"
            R"("base_position_map":{"batch_id":31,"building_id":32,"last_modified_time":0},)"
            R"("hi_online_inspect_room_materials_map":{"batch_id":31,"building_id":32,)"
            R"("last_modified_time":77}})");
}

TEST_F(HouseRefreshTest, RowsUpdateByTheirKeyOrAreInsertedWhateverTheLocalFlag) {
  open(
      "INSERT INTO hi_inspection_room (id, room_name, status_code, upflag) VALUES (5, '101', "
      "'YZ10', 2);"
      "INSERT INTO hi_order (id, unid, status, order_title, upflag) VALUES (0, 'u1', 'ZT10', "
      "'local', 2);"
      "INSERT INTO hi_order_img (id, unid, img_url, upflag) VALUES (0, 'p1', 'old.png', 2);");
  const os::Value reply = {
      {"hi_inspection_room",
       member(R"([{"id":5,"room_name":"101A"},{"id":"6","room_name":"102"}])")},
      {"hi_order",
       member(R"([{"id":40,"unid":"u1","status":"ZT20"},{"unid":"u2","order_title":"new"}])")},
      {"hi_order_img", member(R"([{"id":3,"unid":"p1","img_url":"new.png"}])")},
  };
  EXPECT_EQ(merge(*control_, reply), true);
  // Only the columns a row carries change; the local flag stays unless the row carries one.
  EXPECT_EQ(table("hi_inspection_room", "id, room_name, status_code, upflag"),
            R"([{"id":5,"room_name":"101A","status_code":"YZ10","upflag":2},)"
            R"({"id":6,"room_name":"102","status_code":null,"upflag":null}])");
  EXPECT_EQ(table("hi_order", "id, unid, status, order_title, upflag"),
            R"([{"id":40,"unid":"u1","status":"ZT20","order_title":"local","upflag":2},)"
            R"({"id":null,"unid":"u2","status":null,"order_title":"new","upflag":null}])");
  EXPECT_EQ(table("hi_order_img", "id, unid, img_url"),
            R"([{"id":3,"unid":"p1","img_url":"new.png"}])");
}

TEST_F(HouseRefreshTest, ExistingRowsAreUpdatedOnlyWhenTheirKeyQualifies) {
  open(
      "INSERT INTO hi_reception_record (id, status) VALUES (0, 1);"
      "INSERT INTO hi_order (unid, status) VALUES ('', 'ZT10');"
      "INSERT INTO hi_order_img (id, unid, img_url) VALUES (9, 'p1', 'old.png');");
  const os::Value reply = {
      // Found by id 0 (a missing id counts as 0), but an id of 0 is never updated.
      {"hi_reception_record", member(R"([{"status":2}])")},
      // Found by its empty unid, but only a non-empty text unid updates.
      {"hi_order", member(R"([{"unid":"","status":"ZT30"}])")},
      // A photo row is updated only when it carries an id.
      {"hi_order_img", member(R"([{"unid":"p1","img_url":"new.png"}])")},
  };
  EXPECT_EQ(merge(*control_, reply), true);
  EXPECT_EQ(table("hi_reception_record", "id, status"), R"([{"id":0,"status":1}])");
  EXPECT_EQ(table("hi_order", "unid, status"), R"([{"unid":"","status":"ZT10"}])");
  EXPECT_EQ(table("hi_order_img", "img_url"), R"([{"img_url":"old.png"}])");
}

// A file that declares no key may hold a key twice: every row holding it is updated, as the
// rows of a reply with a key the file does not hold yet are added.
TEST_F(HouseRefreshTest, EveryStoredRowOfAKeyIsUpdatedAndNoneIsAdded) {
  open(
      "INSERT INTO hi_order (unid, status) VALUES ('u1', 'ZT10'), ('u1', 'ZT11'), ('u2', 'ZT10');");
  const os::Value reply = {
      {"hi_order", member(R"([{"unid":"u1","status":"ZT30"},{"unid":"u3","status":"ZT40"}])")}};
  EXPECT_EQ(merge(*control_, reply), true);
  EXPECT_EQ(table("hi_order", "unid, status"),
            R"([{"unid":"u1","status":"ZT30"},{"unid":"u1","status":"ZT30"},)"
            R"({"unid":"u2","status":"ZT10"},{"unid":"u3","status":"ZT40"}])");
}

// On a file whose keys are unique a row is merged in one upsert; the rows must come out as on a
// file without keys: a member only an update renames (a new row is inserted without renaming),
// a stored row whose update leaves out a NOT NULL column (the insert alone would be refused)
// and a new row that column refuses.
TEST_F(HouseRefreshTest, KeyedAndKeylessFilesEndTheSame) {
  const char* const keys[] = {"", " PRIMARY KEY", " UNIQUE"};
  const os::Value reply = {
      {"hi_inspection_room",
       member(
           R"([{"id":5,"room_name":"101A"},{"id":6,"room_name":"102"},)"
           R"({"id":7,"status_code":"YZ20","room_name":"103"},{"id":8,"vid":9,"status_code":"YZ30"}])")},
      {"hi_order", member(R"([{"unid":"u1","status":"ZT20"},{"unid":"u2","order_title":"new"}])")},
  };
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    os::fs::removeItem(pathInDocuments(std::string("test/Files/") + kHouseKey));
    open(std::string("DROP TABLE hi_inspection_room; DROP TABLE hi_order;"
                     "CREATE TABLE hi_inspection_room (id INTEGER") +
         key +
         ", room_name TEXT, status_code TEXT NOT NULL, upflag INTEGER,"
         " last_modified_time INTEGER, is_deleted INTEGER);"
         "CREATE TABLE hi_order (id INTEGER, unid TEXT" +
         key +
         ", status TEXT, order_title TEXT, upflag INTEGER, last_modified_time INTEGER,"
         " is_deleted INTEGER);"
         "INSERT INTO hi_inspection_room (id, room_name, status_code) VALUES (5, '101', 'YZ10');"
         "INSERT INTO hi_order (unid, status) VALUES ('u1', 'ZT10');");
    os::setLogSink([](os::LogLevel, const std::string&) {});
    EXPECT_EQ(merge(*control_, reply), true);
    EXPECT_EQ(table("hi_inspection_room", "id, room_name, status_code"),
              R"([{"id":5,"room_name":"101A","status_code":"YZ10"},)"
              R"({"id":7,"room_name":"103","status_code":"YZ20"},)"
              R"({"id":8,"room_name":null,"status_code":"YZ30"}])");
    EXPECT_EQ(table("hi_order", "unid, status, order_title"),
              R"([{"unid":"u1","status":"ZT20","order_title":null},)"
              R"({"unid":"u2","status":null,"order_title":"new"}])");
  }
}

// A stored row is found by its key as the file compares it; where that is without regard to
// case, the row takes the reply's spelling of the key, with or without a unique index.
TEST_F(HouseRefreshTest, AKeyComparedWithoutRegardToCaseTakesTheReplysSpelling) {
  const char* const keys[] = {" COLLATE NOCASE", " UNIQUE COLLATE NOCASE"};
  const os::Value reply = {{"hi_order", member(R"([{"unid":"u1","status":"ZT20"}])")}};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    os::fs::removeItem(pathInDocuments(std::string("test/Files/") + kHouseKey));
    open(std::string("DROP TABLE hi_order; CREATE TABLE hi_order (id INTEGER, unid TEXT") + key +
         ", status TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
         "INSERT INTO hi_order (unid, status) VALUES ('U1', 'ZT10');");
    EXPECT_EQ(merge(*control_, reply), true);
    EXPECT_EQ(table("hi_order", "unid, status"), R"([{"unid":"u1","status":"ZT20"}])");
  }
}

TEST_F(HouseRefreshTest, MembersThatAreNotColumnsAreLeftOutAndTheRestLands) {
  open("INSERT INTO hi_delivery_record (id, status_code) VALUES (3, 'JT10');");
  const os::Value reply = {
      {"hi_delivery_record", member(R"([{"id":3,"status_code":"JT30","createddate":1,"Upflag":4},)"
                                    R"({"id":4,"createddate":2,"STATUS_CODE":"JT20"}])")}};
  EXPECT_EQ(merge(*control_, reply), true);
  // Column names match without regard to case.
  EXPECT_EQ(
      table("hi_delivery_record", "id, status_code, upflag"),
      R"([{"id":3,"status_code":"JT30","upflag":4},{"id":4,"status_code":"JT20","upflag":null}])");
}

TEST_F(HouseRefreshTest, ALargeReplyOnKeysWithoutAnIndexFindsEveryRowAndLeavesTheSchema) {
  // The file declares no key: the merge indexes the lookup column for itself while it runs.
  std::string stored;
  for (int i = 0; i < 100; i += 2) stored += os::format("('u%d', 'old'),", i);
  stored.back() = ';';
  open("INSERT INTO hi_order (unid, status) VALUES " + stored);
  os::Value reply = os::Value::array();
  for (int i = 0; i < 100; ++i)
    reply.push_back({{"unid", "u" + std::to_string(i)}, {"status", "new"}});
  const std::string schemaBefore = tableJSON(path_, "sqlite_master", "type, name, sql");

  EXPECT_EQ(merge(*control_, os::Value{{"hi_order", {{"result", reply}}}}), true);
  PLDatabase db(path_);
  ASSERT_TRUE(db.open());
  EXPECT_EQ(os::toJSON(os::Value(rows(db,
                                      "SELECT count(*) AS n, count(DISTINCT unid) AS keys,"
                                      " min(status) AS status FROM hi_order"))),
            R"([{"n":100,"keys":100,"status":"new"}])");
  EXPECT_EQ(tableJSON(path_, "sqlite_master", "type, name, sql"), schemaBefore);
}

TEST_F(HouseRefreshTest, FlagRulesOfNotAcceptedReasonsAndBaseRows) {
  open(
      "INSERT INTO hi_unaccepted_record (unid, remark, upflag) VALUES ('r1', 'local', 2), ('r2', "
      "'x', 2);"
      "INSERT INTO base_position (id, name, upflag) VALUES (1, 'old', 2);");
  const os::Value reply = {
      // Not-accepted reasons go through their row record: its fields only, its flag (0 when the
      // server row has none; a server 0 is stored as 4).
      {"hi_unaccepted_record",
       member(R"([{"unid":"r1","remark":"srv","extra":"x"},{"unid":"r2","upFlag":0}])")},
      // Base rows never write the flag, also when the server row carries one.
      {"base_position",
       member(R"([{"id":1,"name":"hall","upflag":4},{"id":2,"name":"bath","upflag":4}])")},
      {"base_problem", os::Value::array()},  // not an object: skipped
  };
  EXPECT_EQ(merge(*control_, reply), true);
  EXPECT_EQ(table("hi_unaccepted_record", "unid, remark, batch_id, upflag"),
            R"([{"unid":"r1","remark":"srv","batch_id":0,"upflag":0},)"
            R"({"unid":"r2","remark":"x","batch_id":0,"upflag":4}])");
  EXPECT_EQ(table("base_position", "id, name, sort_field, upflag"),
            R"([{"id":1,"name":"hall","sort_field":0,"upflag":2},)"
            R"({"id":2,"name":"bath","sort_field":0,"upflag":null}])");
}

TEST_F(HouseRefreshTest, OnlyTheTablesOfTheReplyAreTouched) {
  open("INSERT INTO hi_inspection_room (id, room_name) VALUES (5, '101');");
  const std::string before = dump(path_);
  EXPECT_EQ(merge(*control_, os::Value::object()), true);
  EXPECT_EQ(merge(*control_, os::Value{{"hi_order", member(R"(["not a row", 7])")},
                                       {"hi_reception_record", "text"}}),
            true);
  EXPECT_EQ(dump(path_), before);

  EXPECT_EQ(merge(*control_, os::Value{{"hi_order", member(R"([{"unid":"u9"}])")}}), true);
  EXPECT_EQ(table("hi_order", "unid"), R"([{"unid":"u9"}])");
  EXPECT_EQ(table("hi_inspection_room", "id, room_name"), R"([{"id":5,"room_name":"101"}])");
}

TEST_F(HouseRefreshTest, ADatabaseFailureMidMergeLeavesTheFileAsItWasAndReportsNoOnce) {
  open("INSERT INTO hi_order (unid, order_title) VALUES ('u1', 'kept');");
  const std::string before = dump(path_);
  // The file may grow by a few pages only; the big rows fill it part way through the reply.
  auto& db = *control_->dbm();
  const auto pages = os::integerValue(db.queryRows("PRAGMA page_count")->front()["page_count"]);
  ASSERT_TRUE(db.executeStatements(os::format("PRAGMA max_page_count = %lld", pages + 3)));
  os::Value rows = os::Value::array();
  rows.push_back({{"unid", "u1"}, {"order_title", "changed"}});
  for (int i = 0; i < 40; ++i)
    rows.push_back({{"unid", "n" + std::to_string(i)}, {"order_title", std::string(3000, 'x')}});
  os::setLogSink([](os::LogLevel, const std::string&) {});
  EXPECT_EQ(merge(*control_, os::Value{{"hi_order", {{"result", rows}}}}), false);
  EXPECT_EQ(dump(path_), before);
}

// A row the file refuses is skipped (a stored one is neither changed nor added again) and the
// merge stands; a refusal that ends the transaction
// (the schema says ON CONFLICT ROLLBACK) fails the merge as a whole, rows after it included.
TEST_F(HouseRefreshTest, ARefusedRowIsSkippedUnlessItsRefusalEndsTheTransaction) {
  struct Case {
    const char* conflict;
    bool stored;
  };
  const Case cases[] = {{"", true}, {" ON CONFLICT ROLLBACK", false}};
  const os::Value reply{{"hi_inspection_room", member(R"([{"id":1,"room_name":"101"},
      {"id":2,"room_name":null},{"id":3,"room_name":"103"}])")}};
  os::setLogSink([](os::LogLevel, const std::string&) {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conflict);
    os::fs::removeItem(pathInDocuments(std::string("test/Files/") + kHouseKey));
    open(std::string("DROP TABLE hi_inspection_room;"
                     "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT NOT NULL") +
         c.conflict +
         ", upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
         "INSERT INTO hi_inspection_room (id, room_name) VALUES (2, '102');");
    const std::string before = dump(path_);
    EXPECT_EQ(merge(*control_, reply), c.stored);
    if (c.stored) {
      // The stored row the refused update was for stays as it was, and only once.
      EXPECT_EQ(table("hi_inspection_room", "id, room_name"),
                R"([{"id":2,"room_name":"102"},{"id":1,"room_name":"101"},)"
                R"({"id":3,"room_name":"103"}])");
    } else {
      EXPECT_EQ(dump(path_), before);
    }
  }
}

TEST_F(HouseRefreshTest, WithoutADatabaseNothingIsMeasuredOrWrittenAndTheMergeSucceeds) {
  control_ = PLBuildingDataRefreshControl::modelControl();
  control_->setCheckModel(PLBaseInfoModel::model());  // no database key
  EXPECT_FALSE(control_->dbm());
  control_->queryMaxUptime();
  EXPECT_EQ(control_->rel_room_maxUptime(), 0u);
  EXPECT_EQ(merge(*control_, os::Value{{"hi_order", member(R"([{"unid":"u1"}])")}}), true);
}

TEST_F(HouseRefreshTest, TheBaseTablePassRunsOnItsOwn) {
  open();
  EXPECT_TRUE(control_->updateBaseTableWithHouseInspectiondata(
      os::Value{{"base_problem", member(R"([{"id":8,"name":"crack","pos_production_id":"3"}])")},
                {"hi_order", member(R"([{"unid":"u1"}])")}}));
  EXPECT_EQ(table("base_problem", "id, name, pos_production_id"),
            R"([{"id":8,"name":"crack","pos_production_id":3}])");
  EXPECT_EQ(table("hi_order", "unid"), "[]");
}

}  // namespace
