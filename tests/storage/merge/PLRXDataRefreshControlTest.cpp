/*
 * Feeds server replies to a refresh control's merge and compares the batch database afterwards,
 * table by table or as a full dump. Every test starts with open(), which ties a building model to
 * the database by a shared key and hands that model to the control. In the other direction, the
 * control turns the times stored in its tables into watermarks for the request body. A merge
 * answers true even when it ignores a member, and false when a write fails.
 */
#include <gtest/gtest.h>

#include "storage/merge/PLRXDataRefreshControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

class RXRefreshTest : public MergeTest {
 protected:
  // The order matters: the file is made under kRXKey, the model names the same key as its dbUrl,
  // and the control needs that model before dbm() can give it a database. A failed ASSERT_TRUE
  // leaves only open(), not the calling test.
  void open(const std::string& rows = "") {
    path_ = makeBatch(kRXKey, kRXSchema, rows);
    auto building = PLRXBaseInfoModel::model();
    building->dbUrl = kRXKey;
    building->batchId = 5;
    building->projectId = 50;
    building->building = 6;
    control_ = PLRXDataRefreshControl::modelControl();
    control_->setCheckModel(building);
    ASSERT_TRUE(control_->dbm());
  }
  std::string table(const std::string& name, const std::string& columns) {
    return tableJSON(path_, name, columns);
  }

  std::string path_;
  std::shared_ptr<PLRXDataRefreshControl> control_;
};

TEST_F(RXRefreshTest, TheBodyCarriesTheIdsAndEightEntries) {
  open(
      "INSERT INTO cka_corpus (id, last_modified_time) VALUES (1, 40);"
      "INSERT INTO rx_cka_batch_check_order (unid, last_modified_time) VALUES ('o', 90);");
  control_->queryMaxUptime();
  EXPECT_EQ(control_->maxUptime("rx_cka_corpus_maxUptime"), 40u);
  EXPECT_EQ(control_->maxUptime("rx_cka_all_major_item_maxUptime"), 0u);  // no time column
  // The comparison is on text, so the order of the members counts too. The discipline table has a
  // watermark name but no entry in the body.
  EXPECT_EQ(os::toJSON(control_->modifyModel()->bodyDictionary()),
            R"({"batch_id":5,"project_id":50,"building_id":6,)"
            R"("rx_cka_batch_check_img_map":{"last_modified_time":0},)"
            R"("rx_cka_batch_check_order_map":{"last_modified_time":90},)"
            R"("rx_cka_batch_check_record_map":{"last_modified_time":0},)"
            R"("rx_cka_batch_room_map":{"last_modified_time":0},)"
            R"("rx_cka_batch_preset_room_standard_relation_map":{"last_modified_time":0},)"
            R"("rx_cka_batch_room_equipment_info_map":{"last_modified_time":0},)"
            R"("rx_cka_batch_engineer_major_info_map":{"last_modified_time":0},)"
            R"("cka_corpus_map":{"last_modified_time":40}})");
}

TEST_F(RXRefreshTest, TheDisciplineTableIsReplacedOnlyByAReplyThatCarriesIt) {
  open("INSERT INTO rx_cka_all_major_item (id, major_name, item_name) VALUES (1, 'M', 'I');");
  struct Case {
    const char* reply;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"rx_cka_batch_room": [{"id": 3, "name": "R"}]})", R"([{"id":1,"major_name":"M"}])"},
      {R"({"rx_cka_all_major_item": {"id": 2}})", R"([{"id":1,"major_name":"M"}])"},
      {R"({"rx_cka_all_major_item": [{"id": 2, "major_name": "A", "upFlag": 2, "last_modified_time": 9},)"
       R"( {"id": 3, "major_name": "B"}, {"id": 4, "major_name": "C"}]})",
       R"([{"id":2,"major_name":"A"},{"id":3,"major_name":"B"},{"id":4,"major_name":"C"}])"},
      {R"({"rx_cka_all_major_item": []})", "[]"},
  };
  // The cases share one database and build on each other: row 1 outlives the first two replies,
  // then gives way to rows 2, 3 and 4, which the empty array at the end removes. Reordering them
  // changes what each case starts from.
  for (const auto& c : cases) {
    EXPECT_EQ(merge(*control_, *os::parseJSON(c.reply)), true) << c.reply;
    EXPECT_EQ(table("rx_cka_all_major_item", "id, major_name"), c.expected) << c.reply;
  }
}

TEST_F(RXRefreshTest, FlagRulesPerTable) {
  open(
      "INSERT INTO rx_cka_batch_check_record (id, unid, check_status, upflag) VALUES (1, 'r1', "
      "'A', 2), (2, 'r2', 'A', 2);"
      "INSERT INTO rx_cka_batch_room (id, name, upflag) VALUES (3, 'old', 2);");
  const os::Value reply = *os::parseJSON(R"({
    "rx_cka_batch_check_record": [{"unid": "r1", "check_status": "B", "upFlag": 0},
                                  {"unid": "r2", "check_status": "C"}],
    "rx_cka_batch_room": [{"id": 3, "name": "new", "upFlag": 4}],
    "cka_corpus": [{"id": 8, "problem_desc": "crack", "upFlag": 2}]
  })");
  EXPECT_EQ(merge(*control_, reply), true);
  // Check records carry the record's flag (a server 0 stored as 4; 0 without one).
  EXPECT_EQ(
      table("rx_cka_batch_check_record", "unid, check_status, upflag"),
      R"([{"unid":"r1","check_status":"B","upflag":4},{"unid":"r2","check_status":"C","upflag":0}])");
  // Rooms never write the flag.
  EXPECT_EQ(table("rx_cka_batch_room", "id, name, upflag"),
            R"([{"id":3,"name":"new","upflag":2}])");
  // Corpus rows are written first without, then with the record's flag.
  EXPECT_EQ(table("cka_corpus", "id, problem_desc, upflag"),
            R"([{"id":8,"problem_desc":"crack","upflag":2}])");
}

TEST_F(RXRefreshTest, AMemberThatIsNotAnArrayWritesNothing) {
  open("INSERT INTO rx_cka_batch_check_record (unid, check_status) VALUES ('r1', 'A');");
  const std::string before = dump(path_);
  EXPECT_EQ(merge(*control_, *os::parseJSON(R"({"rx_cka_batch_check_record": {"unid": "r1"}})")),
            true);
  EXPECT_EQ(merge(*control_, os::Value("not an object")), true);
  EXPECT_EQ(dump(path_), before);
}

TEST_F(RXRefreshTest, AFailureAfterTheDisciplineTableWasEmptiedBringsItBack) {
  open("INSERT INTO rx_cka_all_major_item (id, major_name, item_name) VALUES (1, 'M', 'I');");
  const std::string before = dump(path_);
  // The file may grow by a few pages only; the corpus rows fill it after the table was emptied.
  auto& db = *control_->dbm();
  // SQLite keeps max_page_count per connection, so the limit is set through the control's own
  // handle. The 40 rows below bring 120,000 bytes of text; with 4096-byte pages that is about 30
  // pages, far beyond the 3 allowed.
  const auto pages = os::integerValue(db.queryRows("PRAGMA page_count")->front()["page_count"]);
  ASSERT_TRUE(db.executeStatements(os::format("PRAGMA max_page_count = %lld", pages + 3)));
  os::Value corpus = os::Value::array();
  for (int i = 0; i < 40; ++i)
    corpus.push_back({{"id", i + 1}, {"problem_desc", std::string(3000, 'x')}});
  os::setLogSink([](os::LogLevel, const std::string&) {});
  EXPECT_EQ(merge(*control_,
                  os::Value{{"rx_cka_all_major_item", os::Value::array()}, {"cka_corpus", corpus}}),
            false);
  // The empty array alone would have removed row 1, as the replacement test shows. Equal dumps
  // therefore prove that the emptying and the corpus rows written before the failure were undone
  // together.
  EXPECT_EQ(dump(path_), before);
}

}  // namespace
