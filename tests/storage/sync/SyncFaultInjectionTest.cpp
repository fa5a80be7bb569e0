// The house sync manager with its real tasks against the fake back-end and the fake object-storage
// server: one step of a run is made to fail, and the run must end with the right toast, leave the
// batch offered again, hand over to the next waiting batch, and a later good sync must bring every
// local change to the server exactly once.
#include <algorithm>
#include <set>

#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/transfer/PLOSSDirectories.h"
#include "tests/storage/sync/HouseSyncRunFixture.h"
#include "tests/support/platform/TestImages.h"

namespace {

constexpr const char* kRoomTable =
    "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);";
constexpr const char* kReceptionTable =
    "CREATE TABLE hi_reception_record (id INTEGER, signed_file_url TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);";

class SyncFaultInjectionTest : public HouseSyncRunTest {
 protected:
  void SetUp() override {
    HouseSyncRunTest::SetUp();
    PLInstallDownloadedDatabaseChecks();
    backend.reply(kUpdatePath, goodMerge());
  }

  // Rooms 9 and 10; room 10's long text needs pages of its own, so it cannot be stored once the
  // device's storage is full.
  static os::Value goodMerge() {
    os::Value rooms = os::Value::array();
    rooms.push_back({{"id", 9}, {"room_name", "merged"}, {"last_modified_time", 1900}});
    rooms.push_back(
        {{"id", 10}, {"room_name", std::string(6000, 'x')}, {"last_modified_time", 1901}});
    return {{"success", 1}, {"result", {{"hi_inspection_room", {{"result", rooms}}}}}};
  }
  static std::string mergedRooms(const std::string& path) {
    return scalar(path, "SELECT count(*) FROM hi_inspection_room WHERE id IN (9, 10)");
  }

  // A batch database on the server naming `files` floor plans under `id`, each also there.
  void putDatabase(const std::string& id, int files) {
    std::string sql =
        std::string(kRoomTable) + "CREATE TABLE base_project_layout (id INTEGER, img_url TEXT);";
    for (int i = 0; i < files; ++i) {
      const std::string image = "plans/" + id + "/" + std::to_string(i) + ".png";
      sql += "INSERT INTO base_project_layout VALUES (" + std::to_string(i) + ", '" + image + "');";
      server.putObject(image, "image");
    }
    const std::string key = PLOSSDirectories::getOSSDBPath(std::string("db/" + id + ".db"));
    server.putObject(key, *os::fs::readFile(makeBatch("made/" + key, sql)));
  }
  // A downloaded batch whose receptions `ids` changed; `withFiles`: each names a signature file.
  std::string localBatch(const std::string& id, const std::vector<int>& ids, bool withFiles) {
    std::string sql = std::string(kRoomTable) + kReceptionTable;
    for (int n : ids) {
      const std::string file =
          withFiles ? "'sign/" + id + "/" + std::to_string(n) + ".png'" : "NULL";
      sql += "INSERT INTO hi_reception_record VALUES (" + std::to_string(n) + ", " + file +
             ", 2, 0, 0);";
      if (withFiles) {
        os::fs::createDirectories(os::fs::join(filesFolder(), "sign/" + id));
        os::fs::writeFileAtomically(
            os::fs::join(filesFolder(), "sign/" + id + "/" + std::to_string(n) + ".png"), kPicture);
      }
    }
    return makeBatch("db/" + id + ".db", sql);
  }

  // `step` with "{a}" in its path read as the batch id `a`.
  static Injection forBatch(Injection step, const std::string& a) {
    const auto mark = step.at.find("{a}");
    if (mark != std::string::npos) step.at.replace(mark, 3, a);
    return step;
  }
  // How many refresh requests the server received for batch `batchId`.
  std::size_t refreshesOf(std::int64_t batchId) const {
    const auto all = backend.requests(kUpdatePath);
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const auto& r) {
      return os::integerValue(
                 os::member(os::member(r.json(), "hi_inspection_room_map"), "batch_id")) == batchId;
    }));
  }
  // The reception ids of every row request the server received, one set per request.
  std::vector<std::set<int>> sentReceptions() const {
    std::vector<std::set<int>> out;
    for (const auto& request : backend.requests(kInsertPath)) {
      std::set<int> ids;
      const os::Value body = request.json();
      const os::Value& list = os::member(body, "hi_reception_record_list");
      if (list.is_array()) {
        for (const auto& r : list)
          ids.insert(static_cast<int>(os::integerValue(os::member(r, "id"))));
      }
      out.push_back(ids);
    }
    return out;
  }

  const os::Data picturePng_ = testPicture(4, 4, false)->pngData();
  const std::string kPicture{picturePng_.begin(), picturePng_.end()};
};

// Download then refresh of a new batch "a", with "b" waiting behind it.
TEST_F(SyncFaultInjectionTest, DownloadStepFailures) {
  struct Case {
    const char* step;
    Injection at;
    bool fails = true;
  };
  const Case cases[] = {
      {"credential, error status", {Fault::Status, kCredentialPath}},
      {"credential, refused connection", {Fault::Refused, kCredentialPath}},
      {"credential, time-out", {Fault::TimeOut, kCredentialPath}},
      {"credential, not a dictionary", {Fault::NotDictionary, kCredentialPath}},
      {"database file", {Fault::Storage, "db/{a}.db"}},
      {"database file, time-out", {Fault::StorageTimeOut, "db/{a}.db"}},
      // A named file that does not arrive counts as done: the batch is usable without it.
      {"second named file", {Fault::Storage, "plans/{a}/1.png"}, false},
      {"second named file, time-out", {Fault::StorageTimeOut, "plans/{a}/1.png"}, false},
      {"refresh request, error status", {Fault::Status, kUpdatePath}},
      {"refresh request, time-out", {Fault::TimeOut, kUpdatePath}},
      {"refresh request, connection lost", {Fault::Lost, kUpdatePath}},
      {"refresh request, not a dictionary", {Fault::NotDictionary, kUpdatePath}},
      {"merge not stored", {Fault::StorageFull, kUpdatePath}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto [a, b] = nextCase();
    putDatabase(a, 2);
    putDatabase(b, 0);
    const auto rowA = addRow(a, PLListFlag::kNotDownloaded);
    addRow(b, PLListFlag::kNotDownloaded);

    const Injection step = forBatch(c.at, a);
    inject(step);
    runAll({a, b}, &step);
    heal();
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    if (!c.fails) {
      EXPECT_EQ(lastToastOf(a), "下载成功");
      EXPECT_EQ(storedFlag(a) & PLListFlag::kNotDownloaded, 0);
      continue;
    }
    EXPECT_EQ(lastToastOf(a), "下载失败");
    // A failed refresh ends the run at 100 all the same; a failed transfer ends below.
    if (step.at == kUpdatePath) {
      EXPECT_EQ(progressAtEnd(a), 100u);
      EXPECT_EQ(mergedRooms(*rowA->path()), "0");
    } else {
      EXPECT_LT(progressAtEnd(a), 100u);
    }
    EXPECT_EQ(storedFlag(a) & PLListFlag::kNotDownloaded, PLListFlag::kNotDownloaded);
    EXPECT_EQ(rowA->upFlag(), PLListFlag::kNotDownloaded);
    // The waiting batch had its turn (it fails too while every request is refused).
    if (step.fault != Fault::Refused) {
      EXPECT_EQ(lastToastOf(b), "下载成功");
    }

    runAll({a});
    EXPECT_EQ(lastToastOf(a), "下载成功");
    EXPECT_EQ(storedFlag(a) & PLListFlag::kNotDownloaded, 0);
    EXPECT_EQ(scalar(*rowA->path(), "SELECT room_name FROM hi_inspection_room WHERE id = 9"),
              "merged");
    EXPECT_EQ(mergedRooms(*rowA->path()), "2");
    for (const char* plan : {"/0.png", "/1.png"}) {
      EXPECT_TRUE(os::fs::exists(os::fs::join(filesFolder(), "plans/" + a + plan))) << plan;
    }
    EXPECT_FALSE(manager_->isDataSyncing());
  }
}

// Upload then refresh of batch "a" (receptions 1 and 2 with signature files) with batch "b"
// (reception 3, no file) waiting behind it.
TEST_F(SyncFaultInjectionTest, UploadStepFailures) {
  struct Case {
    const char* step;
    Injection at;
    std::string toast;        // the last toast of a's run
    std::set<int> confirmed;  // receptions the server confirmed in the failing run
    bool refreshed;           // a's run went on to its refresh
    std::uint64_t end;        // the manager's progress when a's run ended
  };
  const std::string failed = "更新失败";
  const Case cases[] = {
      {"credential, error status", {Fault::Status, kCredentialPath}, failed, {}, false, 0},
      {"credential, refused connection", {Fault::Refused, kCredentialPath}, failed, {}, false, 0},
      {"credential, time-out", {Fault::TimeOut, kCredentialPath}, failed, {}, false, 0},
      {"credential, not a dictionary",
       {Fault::NotDictionary, kCredentialPath},
       failed,
       {},
       false,
       0},
      // One of two files arrived: the file step ends with 25, the run with 12.
      {"first file", {Fault::Storage, "sign/{a}/1.png"}, failed, {}, false, 12},
      {"second file", {Fault::Storage, "sign/{a}/2.png"}, failed, {}, false, 12},
      {"row request, error status", {Fault::Status, kInsertPath}, failed, {}, false, 0},
      {"row request, time-out", {Fault::TimeOut, kInsertPath}, failed, {}, false, 0},
      {"row request, connection lost", {Fault::Lost, kInsertPath}, failed, {}, false, 0},
      {"row request, not a dictionary",
       {Fault::NotDictionary, kInsertPath},
       "更新成功",
       {},
       true,
       100},
      {"server took part of the rows", {Fault::Partial, kInsertPath}, "更新成功", {1}, true, 100},
      {"refresh request, error status", {Fault::Status, kUpdatePath}, failed, {1, 2}, true, 62},
      {"refresh request, time-out", {Fault::TimeOut, kUpdatePath}, failed, {1, 2}, true, 62},
      {"refresh request, connection lost", {Fault::Lost, kUpdatePath}, failed, {1, 2}, true, 62},
      {"refresh request, not a dictionary",
       {Fault::NotDictionary, kUpdatePath},
       failed,
       {1, 2},
       true,
       62},
      {"merge not stored", {Fault::StorageFull, kUpdatePath}, failed, {1, 2}, true, 62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto [a, b] = nextCase();
    backend.reset();
    replyCredential();
    backend.reply(kUpdatePath, goodMerge());
    backend.reply(kInsertPath, R"({"success":1,"result":{"hi_reception_record":[
        {"id":1,"resultCode":1},{"id":2,"resultCode":1},{"id":3,"resultCode":1}]}})");
    const std::string pathA = localBatch(a, {1, 2}, true);
    localBatch(b, {3}, false);
    const std::int64_t changedAndDownloaded = PLListFlag::kChanged | PLListFlag::kDownloaded;
    const auto rowA = addRow(a, changedAndDownloaded);
    addRow(b, changedAndDownloaded, 8);

    const Injection step = forBatch(c.at, a);
    inject(step);
    runAll({a, b}, &step);
    heal();
    EXPECT_EQ(lastToastOf(a), c.toast);
    EXPECT_EQ(progressAtEnd(a), c.end);
    EXPECT_EQ(refreshesOf(7), c.refreshed ? 1u : 0u);
    // Only a refresh that was stored brings the server's rooms.
    EXPECT_EQ(mergedRooms(pathA), c.toast == "更新成功" ? "2" : "0");
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    if (step.fault != Fault::Refused) {
      EXPECT_EQ(lastToastOf(b), "更新成功");
    }
    // Unless the server took every row, the batch is still offered for upload; a failed refresh
    // keeps it offered for the refresh.
    if (c.confirmed.size() < 2) {
      EXPECT_NE(rowA->upFlag() & PLListFlag::kChanged, 0);
    }
    if (c.toast == failed) {
      EXPECT_NE(rowA->upFlag() & PLListFlag::kDownloaded, 0);
    }
    EXPECT_EQ(rowA->upFlag() & PLListFlag::kUploading, 0);

    // A batch that still has rows to send but no refresh due goes as an upload alone.
    runAll({a});
    const std::string toast = lastToastOf(a);
    EXPECT_TRUE(toast == "更新成功" || toast == "上传成功") << toast;
    EXPECT_EQ(storedFlag(a) & PLListFlag::kChanged, 0);
    EXPECT_EQ(scalar(pathA, "SELECT count(*) FROM hi_reception_record WHERE upflag = 2"), "0");
    EXPECT_EQ(mergedRooms(pathA), "2");
    EXPECT_TRUE(server.object("sign/" + a + "/1.png") && server.object("sign/" + a + "/2.png"));

    // Every change of a reached the server, and none the server confirmed went again.
    std::set<int> held = c.confirmed;
    const auto sent = sentReceptions();
    ASSERT_FALSE(sent.empty());
    for (int id : sent.back()) {
      EXPECT_EQ(held.count(id), 0u) << "reception " << id << " sent again";
      held.insert(id);
    }
    held.erase(3);
    EXPECT_EQ(held, (std::set<int>{1, 2}));
  }
}

}  // namespace
