/*
 * Runs one refresh task at a time on a small SQLite batch file against a scripted back-end, then
 * compares the (finished, progress) reports, the toasts and the rows left in the file. The fixture
 * builds the file and a list row that points at it; a test scripts the reply, starts the task and
 * waits for its end before reading any result. A stored merge ends with 100. A bad reply, a lost
 * merge or a cleared task ends with 25, the same number that an unfinished run reports on its way,
 * so the finished flag has to be compared too.
 */
#include "storage/sync/PLRefreshTask.h"

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Log.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "tests/storage/sync/SyncTaskFixture.h"

namespace {

class RefreshTaskTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    path_ = makeBatch("db/h.db",
                      "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, upflag INTEGER,"
                      " last_modified_time INTEGER, is_deleted INTEGER);"
                      "INSERT INTO hi_inspection_room VALUES (1, 'a', 4, 1700, 0);"
                      "CREATE TABLE base_position (id INTEGER, name TEXT, upflag INTEGER,"
                      " last_modified_time INTEGER, is_deleted INTEGER);");
    row_ = PLBaseInfoModel::model();
    // The same relative name as given to makeBatch(), so that the task works on the file that
    // path_ lets the tests read.
    row_->dbUrl = "db/h.db";
    row_->batchId = 7;
    row_->building = 8;
  }
  void run() {
    task_ = PLRefreshTask::modelControl();
    task_->startTask(row_, recorder());
    waitForEnd();
  }

  std::string path_;
  std::shared_ptr<PLBaseInfoModel> row_;
  // Held by the fixture so that the task outlives startTask(), which returns before the reply is
  // handled.
  std::shared_ptr<PLRefreshTask> task_;
};

TEST_F(RefreshTaskTest, MergesTheRepliedRows) {
  backend.reply(kUpdatePath, R"({"success":1,"result":{"hi_inspection_room":{"result":[
      {"id":1,"room_name":"b","last_modified_time":1800},
      {"id":2,"room_name":"c","last_modified_time":1900}]}}})");
  run();
  EXPECT_EQ(reports(), (Reports{{false, 25}, {false, 75}, {true, 100}}));
  // Id 1 was updated in place and id 2 added; an insert for both would leave three names.
  EXPECT_EQ(scalar(path_, "SELECT group_concat(room_name) FROM hi_inspection_room"), "b,c");
  EXPECT_TRUE(toasts().empty());
  // Each table's newest local time; an empty table asks for everything.
  const os::Value body = backend.lastRequest(kUpdatePath)->json();
  EXPECT_EQ(body["hi_inspection_room_map"],
            (os::Value{{"batch_id", 7}, {"building_id", 8}, {"last_modified_time", 1700}}));
  EXPECT_EQ(body["base_position_map"]["last_modified_time"], 0);
  // Asked for although the fixture's database has no hi_order table.
  EXPECT_TRUE(body.contains("hi_order_map"));
  EXPECT_FALSE(body.contains("hi_online_inspect_room_materials_map"));
}

TEST_F(RefreshTaskTest, OnlineCheckBatchAsksForThreeTables) {
  backend.reply(kUpdatePath, R"({"success":1,"result":{}})");
  row_->isRemoteInspection = 1;
  run();
  std::vector<std::string> keys;
  const os::Value body = backend.lastRequest(kUpdatePath)->json();
  for (const auto& [key, value] : body.items()) {
    keys.push_back(key);
  }
  // Sorted so that the comparison does not depend on the order of the keys in the request.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"base_position_map", "hi_inspection_room_map",
                                            "hi_online_inspect_room_materials_map"}));
}

// Every failure ends the run once with 25, without a toast, and leaves the rows alone.
TEST_F(RefreshTaskTest, FailuresEndWithTwentyFive) {
  struct Case {
    const char* name;
    FakeBackend::Reply reply;
    Reports expected;
  };
  // No case reports an unfinished 25 or 75 first: these replies are turned down before the merge
  // begins. The cases share one database, which works because none of them may change it.
  const Case cases[] = {
      {"error status", answer("{}", 500), {{true, 25}}},
      {"envelope failure", answer(R"({"success":0,"error":"服务异常"})"), {{true, 25}}},
      {"result is a list", answer(R"({"success":1,"result":[1,2]})"), {{true, 25}}},
      {"no result", answer(R"({"success":1})"), {{true, 25}}},
      {"not JSON", answer("<html>"), {{true, 25}}},
  };
  for (const auto& c : cases) {
    clearRecords();
    backend.reply(kUpdatePath, c.reply);
    run();
    EXPECT_EQ(reports(), c.expected) << c.name;
    EXPECT_TRUE(toasts().empty()) << c.name;
    EXPECT_EQ(scalar(path_, "SELECT room_name FROM hi_inspection_room"), "a") << c.name;
  }
}

// The device's storage fills up part way through the merge: the merge is rolled back and
// answers NO, the run ends with 25, and the next refresh asks for the same rows again.
TEST_F(RefreshTaskTest, AMergeThatIsNotStoredEndsWithTwentyFive) {
  os::Value reply = *os::parseJSON(R"({"success":1,"result":{"hi_inspection_room":{"result":[
      {"id":1,"room_name":"b","last_modified_time":1800}]}}})");
  // The long name does not fit in the space the small table already has, so this row fails after
  // the update of row 1 could succeed. Finding "a" afterwards therefore shows that row 1 was
  // rolled back as well.
  reply["result"]["hi_inspection_room"]["result"].push_back(
      {{"id", 2}, {"room_name", std::string(6000, 'c')}, {"last_modified_time", 1900}});
  backend.reply(kUpdatePath, reply);
  os::setLogSink([](os::LogLevel, const std::string&) {});
  task_ = PLRefreshTask::modelControl();
  task_->startTask(row_, recorder());
  // Has to happen between the start and the wait, which is why this test does not use run().
  fillStorage(*task_->dataControl()->dbm());
  waitForEnd();
  EXPECT_EQ(reports(), (Reports{{false, 25}, {false, 75}, {true, 25}}));
  EXPECT_TRUE(toasts().empty());
  EXPECT_EQ(scalar(path_, "SELECT group_concat(room_name) FROM hi_inspection_room"), "a");

  clearRecords();
  // A new task gets the same scripted reply and stores it this time. Its request still says 1700;
  // 1800 would mean that the update of row 1 had outlived the failed merge.
  run();
  EXPECT_EQ(reports().back(), (Report{true, 100}));
  EXPECT_EQ(
      backend.lastRequest(kUpdatePath)->json()["hi_inspection_room_map"]["last_modified_time"],
      1700);
  EXPECT_EQ(scalar(path_, "SELECT count(*) FROM hi_inspection_room"), "2");
}

TEST_F(RefreshTaskTest, RefusedConnectionEndsWithTwentyFive) {
  // Nothing normally listens on port 1, so the connection fails at once and no reply is involved.
  PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
  run();
  EXPECT_EQ(reports(), (Reports{{true, 25}}));
}

TEST_F(RefreshTaskTest, ClearBeforeTheReplyMergesNothing) {
  backend.reply(kUpdatePath, R"({"success":1,"result":{"hi_inspection_room":{"result":[
      {"id":1,"room_name":"z","last_modified_time":1800}]}}})");
  task_ = PLRefreshTask::modelControl();
  task_->startTask(row_, recorder());
  // Clearing does not silence the task: it still reports 25 and 75 and then finishes, but with 25
  // in place of 100 and with the row untouched.
  task_->clear();
  waitForEnd();
  EXPECT_EQ(reports(), (Reports{{false, 25}, {false, 75}, {true, 25}}));
  EXPECT_EQ(scalar(path_, "SELECT room_name FROM hi_inspection_room"), "a");
}

}  // namespace
