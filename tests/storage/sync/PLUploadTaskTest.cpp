/*
 * Drives the upload task through its two steps, files to object storage and then rows to the
 * back-end, and compares each (finished, progress, step) report with the rows still marked as
 * changed. A test fills a new database, scripts the servers, runs one task to its end and reads
 * the records. Files come first because a run with a failed file must send no row. Rows lose their
 * changed mark only through the server's verdicts, so a failed run leaves them for the next one.
 */
#include "storage/sync/PLUploadTask.h"

#include <set>
#include <tuple>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "tests/storage/sync/SyncTaskFixture.h"
#include "tests/support/platform/TestImages.h"

namespace {

using Step = PLUploadStep;
using UploadReport = std::tuple<bool, std::uint64_t, PLUploadStep>;
using UploadReports = std::vector<UploadReport>;

// The tests insert by position, so the column order matters: (1, NULL, 2, 0, 0) is a reception
// with id 1, no signature, upflag 2, time 0, not deleted. An upflag of 2 marks a changed row.
constexpr const char* kSchema =
    "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE hi_order (id INTEGER, unid TEXT, order_title TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE hi_reception_record (id INTEGER, signed_file_url TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_url TEXT,"
    " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);";

class UploadTaskTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    row_ = PLBaseInfoModel::model();
    row_->batchBuildingId = "bb1";
    row_->dbUrl = "db/u.db";
  }
  void makeRows(const std::string& rows) {
    // Tests that loop reuse this name, and CREATE TABLE fails on a table that already exists.
    os::fs::removeItem(os::fs::join(filesFolder(), "db/u.db"));
    path_ = makeBatch("db/u.db", kSchema + rows);
  }
  // `n` changed problem orders o1..on.
  void makeOrders(int n) {
    // The recursion starts at 1 and adds i + 1 while i < n, so n = 3 gives o1, o2 and o3. `n` must
    // be at least 1, as 0 would still give o1. All orders have id 0 and are told apart by unid.
    makeRows(
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
        std::to_string(n) +
        ") INSERT INTO hi_order (id, unid, upflag, is_deleted) SELECT 0, 'o' || i, 2, 0 FROM k;");
  }
  // `n` changed receptions whose signatures are local pictures "sign/1.png" to "sign/<n>.png".
  // (The storage client takes only bytes that decode as an image.)
  void makeSignedReceptions(int n = 2) {
    // For n = 2 this builds one INSERT with the tuples (1, 'sign/1.png', 2, 0, 0) and (2,
    // 'sign/2.png', 2, 0, 0); for 0 only the schema is created.
    std::string rows;
    os::fs::createDirectories(os::fs::join(filesFolder(), "sign"));
    for (int i = 1; i <= n; ++i) {
      rows += (i == 1 ? "INSERT INTO hi_reception_record VALUES " : ", ") +
              os::format("(%d, '%@', 2, 0, 0)", i, signature(i));
      os::fs::writeFileAtomically(os::fs::join(filesFolder(), signature(i)), picture_);
    }
    makeRows(rows + ";");
  }
  static std::string signature(int i) { return "sign/" + std::to_string(i) + ".png"; }
  void run() {
    task_ = PLUploadTask::modelControl();
    task_->startTask(row_, [this](bool finished, std::uint64_t progress, PLUploadStep step) {
      // Locked because reports can arrive while the test thread is waiting or reading.
      std::lock_guard<std::mutex> lock(mutex_);
      uploads_.emplace_back(finished, progress, step);
      // The base fixture's list knows no steps. It is filled as well, since its helpers would
      // otherwise see nothing of these runs.
      reports_.emplace_back(finished, progress);
    });
    waitForEnd();
  }
  UploadReports uploads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uploads_;
  }
  void clearAll() {
    // Called before the lock is taken: std::mutex is not recursive, so a helper that locks it as
    // well would hang.
    clearRecords();
    std::lock_guard<std::mutex> lock(mutex_);
    uploads_.clear();
  }
  // A reply accepting the problem orders o1..on (an order not sent in the run is ignored).
  static os::Value acceptOrders(int n) {
    // Orders are matched by unid, receptions by id; resultCode 1 means accepted.
    os::Value verdicts = os::Value::array();
    for (int i = 1; i <= n; ++i)
      verdicts.push_back({{"unid", "o" + std::to_string(i)}, {"resultCode", 1}});
    return {{"success", 1}, {"result", {{"hi_order", verdicts}}}};
  }
  // A reply accepting the receptions 1..n.
  static os::Value acceptReceptions(int n) {
    os::Value verdicts = os::Value::array();
    for (int i = 1; i <= n; ++i) verdicts.push_back({{"id", i}, {"resultCode", 1}});
    return {{"success", 1}, {"result", {{"hi_reception_record", verdicts}}}};
  }
  std::string changed(const std::string& table) {
    return scalar(path_, "SELECT count(*) FROM " + table + " WHERE upflag = 2");
  }

  // Must stay declared before picture_, which is initialised from it: members are initialised in
  // the order of their declaration.
  const os::Data png_ = testPicture(4, 4, false)->pngData();
  const std::string picture_{png_.begin(), png_.end()};
  std::string path_;
  std::shared_ptr<PLBaseInfoModel> row_;
  std::shared_ptr<PLUploadTask> task_;
  UploadReports uploads_;
};

TEST_F(UploadTaskTest, RowsWithoutFilesGoStraightToTheServer) {
  // Reception 2 has upflag 4 and must stay behind, so the request holds one row. Without files no
  // credential is fetched, and progress starts at 50, where the file step would have ended.
  makeRows("INSERT INTO hi_reception_record VALUES (1, NULL, 2, 0, 0), (2, NULL, 4, 0, 0);");
  backend.reply(kInsertPath, R"({"success":1,"result":{"hi_reception_record":[
      {"id":1,"resultCode":1}]}})");
  run();
  EXPECT_EQ(
      uploads(),
      (UploadReports{{false, 50, Step::Rows}, {false, 75, Step::Rows}, {true, 100, Step::Rows}}));
  EXPECT_EQ(changed("hi_reception_record"), "0");
  EXPECT_EQ(credentialRequests(), 0u);
  const os::Value body = backend.lastRequest(kInsertPath)->json();
  EXPECT_EQ(body["hi_reception_record_list"].size(), 1u);
  EXPECT_EQ(body["isRemoteInspection"], 0);
}

// The file step fills the first half of the progress: ⌊p × 50 / 100⌋ of the share p of files
// that reached object storage. A run in which a file failed ends there, from the file step, with
// "图片上传失败", and sends no row.
TEST_F(UploadTaskTest, FilesFillTheFirstHalfAndAFailedFileEndsTheRun) {
  struct Case {
    const char* name;
    int files;
    std::set<int> failing;
    UploadReports expected;  // the file step's reports
  };
  // A failed file does not stop the ones after it; the run ends once all were tried. With 8 files
  // the first arrival is 12 %, halved to 6, and the second 25 %, halved to 12. The last file gives
  // no unfinished report: it leads to the finished one or, if all arrived, to the 50 of the row
  // step.
  const Case cases[] = {
      {"every file arrives", 2, {}, {{false, 25, Step::Files}}},
      {"the second of two fails", 2, {2}, {{false, 25, Step::Files}, {true, 25, Step::Files}}},
      {"the first of two fails", 2, {1}, {{false, 0, Step::Files}, {true, 25, Step::Files}}},
      // 3 of 8 arrive: 37 %, halved to 18.
      {"five of eight fail",
       8,
       {1, 2, 3, 4, 5},
       {{false, 0, Step::Files},
        {false, 0, Step::Files},
        {false, 0, Step::Files},
        {false, 0, Step::Files},
        {false, 0, Step::Files},
        {false, 6, Step::Files},
        {false, 12, Step::Files},
        {true, 18, Step::Files}}},
      // 4 of 5 arrive: 80 %, halved to 40.
      {"one of five fails",
       5,
       {5},
       {{false, 10, Step::Files},
        {false, 20, Step::Files},
        {false, 30, Step::Files},
        {false, 40, Step::Files},
        {true, 40, Step::Files}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearAll();
    // Drops the requests of the previous case, so that the check for no row request sees this case
    // alone. The replies are then set again.
    backend.reset();
    replyCredential();
    backend.reply(kInsertPath, acceptReceptions(c.files));
    // Keys repeat between cases: without this, sign/2.png would go on failing in the third case,
    // and without removeAll() an object left from an earlier case would pass for an arrival.
    server.clearFaults();
    server.removeAll();
    makeSignedReceptions(c.files);
    for (int i : c.failing) server.failKey(signature(i), 500);
    run();

    UploadReports expected = c.expected;
    if (c.failing.empty()) {
      expected.insert(expected.end(),
                      {{false, 50, Step::Rows}, {false, 75, Step::Rows}, {true, 100, Step::Rows}});
    }
    EXPECT_EQ(uploads(), expected);
    for (int i = 1; i <= c.files; ++i) {
      EXPECT_EQ(server.object(signature(i)).has_value(), c.failing.count(i) == 0) << i;
    }
    if (c.failing.empty()) {
      EXPECT_EQ(changed("hi_reception_record"), "0");
      continue;
    }
    EXPECT_EQ(toasts().back(), "图片上传失败");
    EXPECT_TRUE(backend.requests(kInsertPath).empty());
    // Even receptions whose own file arrived stay marked as changed, because no row was sent.
    EXPECT_EQ(changed("hi_reception_record"), std::to_string(c.files));
  }
}

TEST_F(UploadTaskTest, CredentialFailureEndsWithZero) {
  makeSignedReceptions();
  // The server's error text becomes the toast, and the run ends in the file step before any file
  // is sent.
  backend.reply(kCredentialPath, R"({"success":0,"error":"凭证失败"})");
  run();
  EXPECT_EQ(uploads(), (UploadReports{{true, 0, Step::Files}}));
  EXPECT_EQ(toasts(), (std::vector<std::string>{"凭证失败"}));
  EXPECT_EQ(changed("hi_reception_record"), "2");
}

// Each way the row request can fail: one finished report, the right code, no row changed.
TEST_F(UploadTaskTest, RowRequestFailures) {
  struct Case {
    const char* name;
    FakeBackend::Reply reply;
    std::uint64_t outcome;
    std::vector<std::string> toasts;
  };
  // A list as the result ends with 50, a missing result with 0, and a proper result without a
  // verdict for the row with 99. An empty `toasts` means that toasts are not checked for that
  // case.
  const Case cases[] = {
      {"error status", answer("", 502), 0, {}},
      {"envelope failure", answer(R"({"success":0,"error":"上传被拒"})"), 0, {"上传被拒"}},
      {"result is a list", answer(R"({"success":1,"result":[]})"), 50, {}},
      {"no result", answer(R"({"success":1})"), 0, {}},
      {"partial", answer(R"({"success":1,"result":{"hi_reception_record":[]}})"), 99, {}},
  };
  for (const auto& c : cases) {
    clearAll();
    makeRows("INSERT INTO hi_reception_record VALUES (1, NULL, 2, 0, 0);");
    backend.reply(kInsertPath, c.reply);
    run();
    const auto r = uploads();
    // ASSERT, not EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(r.empty()) << c.name;
    EXPECT_EQ(r.back(), (UploadReport{true, c.outcome, Step::Rows})) << c.name;
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& x) { return std::get<0>(x); }), 1)
        << c.name;
    if (!c.toasts.empty()) {
      EXPECT_EQ(toasts(), c.toasts) << c.name;
    }
    EXPECT_EQ(changed("hi_reception_record"), "1") << c.name;
  }
}

TEST_F(UploadTaskTest, RefusedConnectionEndsWithZero) {
  makeRows("INSERT INTO hi_reception_record VALUES (1, NULL, 2, 0, 0);");
  PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
  run();
  // The reception has no file, so the first connection tried is the row request and the failure
  // comes from that step.
  EXPECT_EQ(uploads().back(), (UploadReport{true, 0, Step::Rows}));
  EXPECT_EQ(changed("hi_reception_record"), "1");
}

TEST_F(UploadTaskTest, FiveHundredOrdersGoInOneRun) {
  makeOrders(500);
  backend.reply(kInsertPath, R"({"success":1,"result":{}})");
  // Run to the end: a request still in flight when the test ends drops its completion.
  run();
  // True although the reply accepts no order: isAll() says that the run took all changed orders,
  // not that the server confirmed them. 500 is the most that goes without the batch toast.
  EXPECT_TRUE(task_->isAll());
  EXPECT_TRUE(toasts().empty());
}

// 1001 changed orders: announced as 3 batches; each accepted batch ends with 25 and numbers the
// building's batch; a failed batch does not advance the number; the last batch ends with 100.
TEST_F(UploadTaskTest, LargeBacklogGoesInBatchesOfFiveHundred) {
  makeOrders(1001);
  backend.reply(kInsertPath, R"({"success":0,"error":"忙"})");
  run();
  // 1001 orders make batches of 500, 500 and 1. The toast is looked for at the front because the
  // server's error text may follow it.
  EXPECT_EQ(toasts().front(), "需要上传的验房问题数量为1001, 共分为3批上传");
  EXPECT_EQ(backend.lastRequest(kInsertPath)->json()["hi_order_list"].size(), 500u);
  EXPECT_FALSE(task_->isAll());
  EXPECT_EQ(PLHouseProblemBatch::number("bb1"), std::nullopt);

  backend.reply(kInsertPath, acceptOrders(1001));
  // The changed orders left shrink from 1001 to 501, to 1 and to 0. The last run ends with 100 and
  // keeps the number at "2", since only runs that leave orders behind raise it.
  const std::pair<std::uint64_t, std::optional<std::string>> runs[] = {
      {25, "1"}, {25, "2"}, {100, "2"}};
  for (const auto& [outcome, number] : runs) {
    // Without this the finished report of the previous run would still be in the records when the
    // next one starts.
    clearAll();
    run();
    EXPECT_EQ(uploads().back(), (UploadReport{true, outcome, Step::Rows}));
    EXPECT_EQ(PLHouseProblemBatch::number("bb1"), number);
  }
  EXPECT_EQ(changed("hi_order"), "0");
  // Another building's batches are numbered on their own.
  EXPECT_EQ(PLHouseProblemBatch::number("bb2"), std::nullopt);
}

}  // namespace
