#include "storage/sync/PLDownLoadTask.h"

#include <algorithm>

#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/transfer/PLOSSDirectories.h"
#include "tests/storage/sync/SyncTaskFixture.h"

namespace {

class DownLoadTaskTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    PLInstallDownloadedDatabaseChecks();
  }
  // A batch database on the server naming `files` floor plans, each also on the server.
  void putDatabase(const std::string& key, int files) {
    std::string sql = "CREATE TABLE base_project_layout (id INTEGER, img_url TEXT);";
    for (int i = 0; i < files; ++i) {
      const std::string image = "Project/p9/Residence_Design/" + std::to_string(i) + ".png";
      sql += "INSERT INTO base_project_layout VALUES (" + std::to_string(i) + ", '" + image + "');";
      server.putObject(image, "image");
    }
    const std::string path = makeBatch("made/" + key, sql);
    server.putObject(key, *os::fs::readFile(path));
  }
};

TEST_F(DownLoadTaskTest, ReportsOfARun) {
  struct Case {
    const char* name;
    std::optional<std::string> dbUrl;
    int files;  // -1: the database is not on the server
    Reports expected;
  };
  const Case cases[] = {
      {"no files", "db/a.db", 0, {{false, 20}, {true, 100}}},
      // Two files: ⌊1/2 × 80 + 20⌋ = 60 after the first.
      {"two files", "/db/b.db", 2, {{false, 20}, {false, 60}, {true, 100}}},
      {"missing database", "db/none.db", -1, {{true, 0}}},
      {"no key", std::nullopt, -1, {{true, 0}}},
  };
  for (const auto& c : cases) {
    clearRecords();
    if (c.files >= 0) putDatabase(PLOSSDirectories::getOSSDBPath(c.dbUrl), c.files);
    auto row = PLBaseInfoModel::model();
    row->dbUrl = c.dbUrl;
    auto task = PLDownLoadTask::modelControl();
    task->startTask(row, recorder());
    waitForEnd();
    EXPECT_EQ(reports(), c.expected) << c.name;
    if (c.files >= 0) {
      EXPECT_TRUE(os::fs::exists(*row->path())) << c.name;
    }
  }
}

TEST_F(DownLoadTaskTest, EachKindReadsItsOwnKey) {
  putDatabase("cka/9.db", 0);
  putDatabase("rx/6.db", 0);
  auto check = PLUIBaseInfoModel::model();
  check->db_file = "/cka/9.db";
  auto task = PLDownLoadTask::modelControl();
  task->startUITask(check, recorder());
  waitForEnd();
  auto second = PLRXBaseInfoModel::model();
  second->dbUrl = "rx/6.db";
  auto rxTask = PLDownLoadTask::modelControl();
  rxTask->startTask(second, recorder());
  waitForEnd();
  EXPECT_EQ(reports(), (Reports{{false, 20}, {true, 100}, {false, 20}, {true, 100}}));
  EXPECT_TRUE(os::fs::exists(*check->path()));
  EXPECT_TRUE(os::fs::exists(*second->path()));
}

TEST_F(DownLoadTaskTest, CredentialFailureReportsOnceAndSilently) {
  PLSingleton::shareInstance().setOssToken(nullptr);
  const FakeBackend::Reply failures[] = {answer("{}", 500),
                                         answer(R"({"success":0,"error":"无权限"})"),
                                         answer(R"({"success":1,"result":[1]})")};
  for (const auto& failure : failures) {
    clearRecords();
    backend.reply(kCredentialPath, failure);
    auto row = PLBaseInfoModel::model();
    row->dbUrl = "db/a.db";
    auto task = PLDownLoadTask::modelControl();
    task->startTask(row, recorder());
    waitForEnd();
    EXPECT_EQ(reports(), (Reports{{true, 0}})) << failure.body;
    EXPECT_TRUE(toasts().empty());
  }
}

// Cleared while the database file is on its way: the file still arrives, the named files find
// no client, and the run ends below 100.
TEST_F(DownLoadTaskTest, ClearDuringTheTransferEndsBelowHundred) {
  putDatabase("db/c.db", 2);
  server.holdKey("db/c.db");
  PLSingleton::shareInstance().setOssToken(token());
  auto row = PLBaseInfoModel::model();
  row->dbUrl = "db/c.db";
  auto task = PLDownLoadTask::modelControl();
  task->startTask(row, recorder());
  waitFor([this] { return server.waitingCount() == 1; });
  task->clear();
  server.releaseKey("db/c.db");
  waitForEnd();
  const auto r = reports();
  ASSERT_FALSE(r.empty());
  EXPECT_TRUE(r.back().first);
  EXPECT_LT(r.back().second, 100u);
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Report& x) { return x.first; }), 1);
}

}  // namespace
