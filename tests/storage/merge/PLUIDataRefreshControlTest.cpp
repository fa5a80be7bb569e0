/*
 * Checks how a refresh control builds its request from local watermarks and how it writes a server
 * reply into the batch database. A merge goes over the reply in two passes: the first matches rows
 * by unid, the second by id, so a row can be found by either without being added twice. Each table
 * has its own rule for the upload flag and for fields the server leaves out, and the tests pin
 * these rules by reading rows back after the merge. Members that are unknown or have the wrong
 * shape leave the result true.
 */
#include <gtest/gtest.h>

#include "storage/merge/PLUIDataRefreshControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

class CheckRefreshTest : public MergeTest {
 protected:
  // The model's db_file has to be the key the file was made under, and the model has to be set
  // before dbm() is asked for. The ID 9 comes back in the request body as the batch's id.
  void open(const std::string& rows = "") {
    path_ = makeBatch(kCheckKey, kCheckSchema, rows);
    auto batch = PLUIBaseInfoModel::model();
    batch->db_file = kCheckKey;
    batch->ID = 9;
    control_ = PLUIDataRefreshControl::modelControl();
    control_->setCheckModel(batch);
    ASSERT_TRUE(control_->dbm());
  }
  std::string table(const std::string& name, const std::string& columns) {
    return tableJSON(path_, name, columns);
  }

  std::string path_;
  std::shared_ptr<PLUIDataRefreshControl> control_;
};

TEST_F(CheckRefreshTest, EveryBodyEntryCarriesItsOwnTablesWatermark) {
  open(
      "INSERT INTO cka_order (unid, last_modified_time) VALUES ('a', 300), ('b', 700);"
      "INSERT INTO cka_check_sys (id, last_modified_time) VALUES (1, 50);"
      "INSERT INTO cka_batch_info (id, last_modified_time) VALUES (9, 11);");
  // Has to run before the watermarks are read or set by name: it takes the latest time of each
  // table, here 700 out of 300 and 700 for cka_order.
  control_->queryMaxUptime();
  EXPECT_EQ(control_->maxUptime("cka_order_maxUptime"), 700u);
  EXPECT_EQ(control_->maxUptime("cka_batch_engineer_maxUptime"), 0u);  // table missing
  // Set by name, as the refresh task may: each entry reads its own table's value.
  ASSERT_TRUE(control_->setMaxUptime("cka_batch_engineer_maxUptime", 21));
  ASSERT_TRUE(control_->setMaxUptime("cka_batch_manager_maxUptime", 22));
  EXPECT_FALSE(control_->setMaxUptime("no_such_maxUptime", 1));

  // The batch id 9 travels under three names: id for the batch row itself, batch_info_id for
  // problems, people, images and logs, and batch_id for the last two entries. The five cka_check
  // entries carry no batch id at all. The engineer and manager values differ (21 and 22) so that a
  // swap between the two would show.
  EXPECT_EQ(os::toJSON(control_->modifyModel()->bodyDictionary()),
            R"({"cka_batch_info":{"id":9,"last_modified_time":11},)"
            R"("cka_order":{"batch_info_id":9,"last_modified_time":700},)"
            R"("cka_batch_manager":{"batch_info_id":9,"last_modified_time":22},)"
            R"("cka_batch_engineer":{"batch_info_id":9,"last_modified_time":21},)"
            R"("cka_batch_engineer_sys":{"batch_info_id":9,"last_modified_time":0},)"
            R"("cka_order_imgs":{"batch_info_id":9,"last_modified_time":0},)"
            R"("cka_order_checklog":{"batch_info_id":9,"last_modified_time":0},)"
            R"("cka_order_checklog_img":{"batch_info_id":9,"last_modified_time":0},)"
            R"("cka_check_sys":{"last_modified_time":50},)"
            R"("cka_check_project":{"last_modified_time":0},)"
            R"("cka_check_standard":{"last_modified_time":0},)"
            R"("cka_check_problem":{"last_modified_time":0},)"
            R"("cka_check_position":{"last_modified_time":0},)"
            R"("cka_batch_sys":{"batch_id":9,"last_modified_time":0},)"
            R"("cka_batch_building":{"batch_id":9,"last_modified_time":0}})");
}

TEST_F(CheckRefreshTest, FlagRulesPerTable) {
  open(
      "INSERT INTO cka_order (id, unid, problem_desc, status, upflag) VALUES (0, 'o1', 'local', "
      "'A', 2);"
      "INSERT INTO cka_check_standard (id, name, upflag) VALUES (4, 'old', 2);"
      "INSERT INTO cka_check_sys (id, name, upflag) VALUES (6, 'old', 2);");
  // The local problem has id 0 and is matched by its unid o1, so it takes over the server's id 70
  // instead of becoming a second row. The batch row comes as a single object, the other known
  // tables as arrays. The unknown table does not turn the result into a failure.
  const os::Value reply = *os::parseJSON(R"({
    "cka_order": [{"id": 70, "unid": "o1", "status": "B"}, {"id": 71, "unid": "o2", "upflag": 0}],
    "cka_check_standard": [{"id": 4, "name": "new", "upFlag": 4}, {"id": 5, "name": "added"}],
    "cka_check_sys": [{"id": 6, "name": "sys", "level": "3"}],
    "cka_batch_info": {"id": 9, "name": "batch", "upFlag": 0},
    "unknown_table": [{"id": 1}]
  })");
  EXPECT_EQ(merge(*control_, reply), true);
  // Problems write the record's flag: 0 when the server row has none, 0 kept as 0. Text fields
  // the server row lacks keep their local value.
  EXPECT_EQ(table("cka_order", "id, unid, problem_desc, status, upflag"),
            R"([{"id":70,"unid":"o1","problem_desc":"local","status":"B","upflag":0},)"
            R"({"id":71,"unid":"o2","problem_desc":null,"status":null,"upflag":0}])");
  // Standards and systems never write the flag: an update keeps it, an insert takes the default.
  EXPECT_EQ(table("cka_check_standard", "id, name, upflag"),
            R"([{"id":4,"name":"new","upflag":2},{"id":5,"name":"added","upflag":7}])");
  // The server sends the level as the text "3", and it reads back as the number 3.
  EXPECT_EQ(table("cka_check_sys", "id, name, level, upflag"),
            R"([{"id":6,"name":"sys","level":3,"upflag":2}])");
  // The batch row follows the row base: a server 0 is stored as 4.
  EXPECT_EQ(table("cka_batch_info", "id, name, upflag"), R"([{"id":9,"name":"batch","upflag":4}])");
}

TEST_F(CheckRefreshTest, RowsWithoutAServerIdAreWrittenOnceByUnid) {
  open("INSERT INTO cka_order_checklog (id, unid, remark) VALUES (0, 'c1', 'local');");
  // Both log rows lack an id, so only their unid can identify them: c1 updates the local row and
  // c2 is added. The image has an id and a unid, so both passes can find it, and it must still end
  // up as one row.
  const os::Value reply = *os::parseJSON(R"({
    "cka_order_checklog": [{"unid": "c1", "remark": "srv"}, {"unid": "c2", "remark": "new"}],
    "cka_order_imgs": [{"id": 12, "unid": "p1", "file_path": "k.png"}]
  })");
  EXPECT_EQ(merge(*control_, reply), true);
  // The second pass looks rows up by id; it skips the rows that have none instead of adding
  // them again.
  EXPECT_EQ(table("cka_order_checklog", "id, unid, remark"),
            R"([{"id":0,"unid":"c1","remark":"srv"},{"id":0,"unid":"c2","remark":"new"}])");
  EXPECT_EQ(table("cka_order_imgs", "id, unid, file_path"),
            R"([{"id":12,"unid":"p1","file_path":"k.png"}])");
}

TEST_F(CheckRefreshTest, EngineerSignaturePathsAreEmptiedOnlyWhenTheServerRowLacksThem) {
  open(
      "INSERT INTO cka_batch_engineer_sys (id, sign_path, local_sign_path) VALUES"
      " (1, 'a.png', '/local/a.png'), (2, 'b.png', '/local/b.png');");
  // What decides is whether sign_path is present, not what it holds. Row 1 lacks it and loses both
  // paths. Row 2 brings an empty one, which is stored as sent, and its local path stays.
  const os::Value reply = *os::parseJSON(R"({"cka_batch_engineer_sys": [
    {"id": 1, "engineer_name": "Li"},
    {"id": 2, "engineer_name": "Wu", "sign_path": ""}
  ]})");
  EXPECT_EQ(merge(*control_, reply), true);
  EXPECT_EQ(table("cka_batch_engineer_sys", "id, engineer_name, sign_path, local_sign_path"),
            R"([{"id":1,"engineer_name":"Li","sign_path":"","local_sign_path":""},)"
            R"({"id":2,"engineer_name":"Wu","sign_path":"","local_sign_path":"/local/b.png"}])");
}

TEST_F(CheckRefreshTest, MembersOfTheWrongShapeAreSkipped) {
  open("INSERT INTO cka_batch_info (id, name) VALUES (9, 'kept');");
  const std::string before = dump(path_);
  // The shapes are swapped on purpose: the batch row is expected as an object and comes as an
  // array, while the problems come as an object instead of an array. The empty image array has the
  // right shape but brings no rows.
  const os::Value reply = *os::parseJSON(
      R"({"cka_batch_info": [{"id": 9, "name": "array"}], "cka_order": {"unid": "x"}, "cka_order_imgs": []})");
  EXPECT_EQ(merge(*control_, reply), true);
  EXPECT_EQ(merge(*control_, os::Value::array()), true);
  EXPECT_EQ(dump(path_), before);
}

TEST_F(CheckRefreshTest, TheFirstPassRunsOnItsOwn) {
  open();
  EXPECT_TRUE(control_->updateBaseTableWithHouseInspectiondata(
      *os::parseJSON(R"({"cka_order": [{"id": 3, "unid": "o1"}]})")));
  // Without the third argument the look-up goes by id, so the unid column has to be named here.
  EXPECT_TRUE(
      control_->existBaseTablesWithTableName("cka_order", os::Value{{"unid", "o1"}}, "unid"));
  EXPECT_FALSE(control_->existBaseTablesWithTableName("cka_order", os::Value{{"id", 4}}));
  // This row has no id to look it up by, so the second pass answers false rather than adding it.
  EXPECT_FALSE(control_->updateBaseTablesWithTableName("cka_order", os::Value{{"status", "x"}}));
}

}  // namespace
