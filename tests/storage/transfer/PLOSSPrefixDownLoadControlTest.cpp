/*
 * Checks the download control in its two modes: a plain list of keys, whose progress runs up to
 * 100, and a database download that stops at 20, followed by the files the database names, which
 * fill the rest. Tests queue objects on the test server, start a download with the recorder and
 * compare the (finished, progress) reports. A second fixture blocks the control's queue to see
 * what steps do when the client is gone by the time they run.
 */
#include "storage/transfer/PLOSSPrefixDownLoadControl.h"

#include <mutex>

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "tests/support/foundation/RecordingStorageSession.h"

namespace {

class DownloadTest : public RecordingStorageSession {
 protected:
  void SetUp() override {
    RecordingStorageSession::SetUp();
    PLInstallDownloadedDatabaseChecks();
    control_ = PLOSSPrefixDownLoadControl::modelControl();
  }

  // Waits for a newest report that says finished. It does not fit a database download that
  // succeeds, whose only report is {false, 20}; such tests wait for any report instead.
  void waitForFinish() {
    waitFor([this] {
      // One snapshot serves both checks, so they look at the same list.
      auto r = reports();
      return !r.empty() && r.back().first;
    });
  }
  // A house-inspection database naming 2 floor plans and 1 delivery signature, as the server holds
  // it.
  void putHouseDatabase(const std::string& key) {
    // Call this once per test: the tables are created without IF NOT EXISTS, and made.db stays in
    // the root, where a later step may read it again. The rows holding '', '(null)' and NULL name
    // no file.
    const std::string path = os::fs::join(root, "made.db");
    {
      // The inner scope destroys the connection before the file's bytes are read for the server.
      PLDatabase db(path);
      ASSERT_TRUE(db.open());
      ASSERT_TRUE(db.executeStatements(
          "CREATE TABLE base_project_layout (id INTEGER, img_url TEXT);"
          "INSERT INTO base_project_layout VALUES (1, 'Project/p9/Residence_Design/a.png');"
          "INSERT INTO base_project_layout VALUES (2, '');"
          "INSERT INTO base_project_layout VALUES (3, '/Project/p9/Residence_Design/b.png');"
          "CREATE TABLE hi_delivery_record (id INTEGER, signed_file_url TEXT);"
          "INSERT INTO hi_delivery_record VALUES (1, "
          "'Building/12/House_Inspection/345/Delivery_info/s.png');"
          "INSERT INTO hi_delivery_record VALUES (2, '(null)');"
          "CREATE TABLE hi_reception_record (id INTEGER, signed_file_url TEXT);"
          "INSERT INTO hi_reception_record VALUES (1, NULL);"));
    }
    server.putObject(key, *os::fs::readFile(path));
  }

  std::shared_ptr<PLOSSPrefixDownLoadControl> control_;
};

TEST_F(DownloadTest, KeyListProgress) {
  // A report is sent when the doubled percent, rounded down, is even. Four keys give 50, 100, 150
  // and 200, so all four report; two keys give 100 and 200, so both do.
  struct Case {
    std::vector<std::string> keys;
    Reports expected;
  };
  // Three keys: 33 (⌊66⌋ even), none at ⌊133⌋ (odd), then 100. A missing key counts as done.
  const Case cases[] = {
      {{"k/1.png", "k/2.png", "k/3.png"}, {{false, 33}, {true, 100}}},
      {{"k/1.png", "k/missing.png", "k/3.png"}, {{false, 33}, {true, 100}}},
      {{"k/1.png", "k/2.png", "k/3.png", "k/4.png"},
       {{false, 25}, {false, 50}, {false, 75}, {true, 100}}},
      {{"k/1.png", "../escape.png"}, {{false, 50}, {true, 100}}},
  };
  for (const char* key : {"k/1.png", "k/2.png", "k/3.png", "k/4.png"})
    server.putObject(key, "bytes");
  for (const auto& c : cases) {
    // A finished report left from the previous case would end waitForFinish at once.
    reports_.clear();
    control_->setOssManager(manager());
    EXPECT_TRUE(control_->downLoadPrefixs(c.keys, true, recorder()));
    waitForFinish();
    // The second key labels a failure, so each case needs at least two keys.
    EXPECT_EQ(reports(), c.expected) << c.keys[1];
    EXPECT_EQ(control_->currentCount(), c.keys.size());
  }
  EXPECT_EQ(*os::fs::readFile(os::fs::join(filesFolder(), "k/4.png")), "bytes");
  // The key that climbs out of Files counts towards progress, but no file may appear beside the
  // folder.
  EXPECT_FALSE(os::fs::exists(os::fs::join(os::fs::parent(filesFolder()), "escape.png")));
}

// Without a client both starts return false and still report {true, 0}. With a client, an empty
// list returns true and reports {true, 100}. The three reports are there as soon as the calls
// return.
TEST_F(DownloadTest, StartsThatAnswerAtOnce) {
  EXPECT_FALSE(control_->downLoadPrefixs({"k/1.png"}, false, recorder()));
  EXPECT_FALSE(control_->downLoadDBPrefixs("db/b1.db", recorder()));
  control_->setOssManager(manager());
  EXPECT_TRUE(control_->downLoadPrefixs({}, false, recorder()));
  EXPECT_EQ(reports(), (Reports{{true, 0}, {true, 0}, {true, 100}}));
}

TEST_F(DownloadTest, DatabaseThenTheFilesItNames) {
  putHouseDatabase("db/b1.db");
  for (const char* key : {"Project/p9/Residence_Design/a.png", "Project/p9/Residence_Design/b.png",
                          "Building/12/House_Inspection/345/Delivery_info/s.png"}) {
    server.putObject(key, "image");
  }
  control_->setOssManager(manager());
  // The key is given with a leading slash, yet it finds the object stored as db/b1.db.
  EXPECT_TRUE(control_->downLoadDBPrefixs("/db/b1.db", recorder()));
  waitFor([this] { return !reports().empty(); });
  EXPECT_EQ(reports(), (Reports{{false, 20}}));

  // Keys come back as the rows hold them, leading slash included, with floor plans ahead of the
  // signature.
  EXPECT_EQ(control_->catchNewNeedDownloadFilesWithPath("/db/b1.db"),
            (std::vector<std::string>{"Project/p9/Residence_Design/a.png",
                                      "/Project/p9/Residence_Design/b.png",
                                      "Building/12/House_Inspection/345/Delivery_info/s.png"}));
  // Drops the 20 of the database step, so the next comparison sees only the file steps.
  reports_.clear();
  EXPECT_TRUE(control_->newDownLoadDBBlockWithPath("/db/b1.db", recorder()));
  waitForFinish();
  // Three files: ⌊1/3 × 80 + 20⌋ = 46, none at ⌊133⌋ (odd), then 100.
  EXPECT_EQ(reports(), (Reports{{false, 46}, {true, 100}}));
  EXPECT_TRUE(os::fs::exists(os::fs::join(filesFolder(), "Project/p9/Residence_Design/b.png")));
}

// A missing object and an object that is no database end alike, with {true, 0}. The second start
// waits for the first report, so the two cannot mix.
TEST_F(DownloadTest, DatabaseThatFailsOrNamesNothing) {
  control_->setOssManager(manager());
  EXPECT_TRUE(control_->downLoadDBPrefixs("db/none.db", recorder()));
  waitFor([this] { return !reports().empty(); });
  server.putObject("db/broken.db", "not a database");
  EXPECT_TRUE(control_->downLoadDBPrefixs("db/broken.db", recorder()));
  waitFor([this] { return reports().size() == 2; });
  EXPECT_EQ(reports(), (Reports{{true, 0}, {true, 0}}));

  // A database without the tables names no files; a key leaving the Files folder opens nothing.
  const std::string empty = os::fs::join(filesFolder(), "db/empty.db");
  // SQLite does not create missing parent folders, so db/ has to exist before the open.
  os::fs::createDirectories(os::fs::parent(empty));
  PLDatabase(empty).open();
  reports_.clear();
  EXPECT_TRUE(control_->newDownLoadDBBlockWithPath("db/empty.db", recorder()));
  EXPECT_TRUE(control_->catchNewNeedDownloadFilesWithPath("../DBs/PLDatabase.db").empty());
  EXPECT_EQ(reports(), (Reports{{true, 100}}));
}

TEST_F(DownloadTest, ClientAnsweringAfterTheTaskResetStillReports) {
  putHouseDatabase("db/b1.db");
  control_->setOssManager(manager());
  control_->downLoadDBPrefixs("db/b1.db", recorder());  // inline queue: the download is asked now
  // The download was already asked for, so dropping the client now does not silence its answer. A
  // step that has not begun yet behaves differently, as the last test shows.
  control_->setOssManager(nullptr);
  waitFor([this] { return !reports().empty(); });
  EXPECT_EQ(reports(), (Reports{{false, 20}}));
}

// With threaded queues: a step held behind a blocked queue finds the client released.
class ReleasedClientTest : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    os::DispatchQueue::setInline(false);
    control_->setOssManager(manager());
    // Queued before the test's own steps, which pile up behind it until the gate opens. A test
    // that never calls release would leave this block waiting.
    control_->downQueue()->async([this] { gate_.wait(); });
  }
  void release() {
    // The client must go before the signal; the other way round, a waiting step could still find
    // it. The drain then lets the held steps run before the test looks at their reports.
    control_->setOssManager(nullptr);
    gate_.signal();
    control_->downQueue()->drain();
  }
  os::Semaphore gate_;
};

TEST_F(ReleasedClientTest, EachPendingKeyStepReportsAndToastsOnce) {
  // Returns true because the client is still set at the start; only the held steps find it gone.
  EXPECT_TRUE(control_->downLoadPrefixs({"k/1.png", "k/2.png", "k/3.png"}, false, recorder()));
  release();
  EXPECT_EQ(reports(), (Reports{{true, 0}, {true, 0}, {true, 0}}));
  EXPECT_EQ(toasts(), (std::vector<std::string>(3, "下载器已释放")));
}

TEST_F(ReleasedClientTest, NamedFileStepsReportTheProgressSoFarNotTheDatabaseShare) {
  // The database is already here; it names three files.
  putHouseDatabase("db/b1.db");
  // Puts the database where the control looks for it, so no database step runs and only the three
  // file steps are tested.
  ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(filesFolder(), "db/b1.db"),
                                          *os::fs::readFile(os::fs::join(root, "made.db"))));
  EXPECT_TRUE(control_->newDownLoadDBBlockWithPath("db/b1.db", recorder()));
  release();
  // No file came in: 0, not the 20 the database step had reached.
  EXPECT_EQ(reports(), (Reports{{true, 0}, {true, 0}, {true, 0}}));
  EXPECT_EQ(toasts(), (std::vector<std::string>(3, "下载器已释放")));
}

TEST_F(ReleasedClientTest, DatabaseStepThatFindsNoClientReportsNothing) {
  EXPECT_TRUE(control_->downLoadDBPrefixs("db/b1.db", recorder()));
  release();
  // Delivers whatever might still wait on the main queue, so that the empty lists below mean that
  // nothing was sent.
  os::MainQueue::pump();
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(toasts().empty());
}

}  // namespace
