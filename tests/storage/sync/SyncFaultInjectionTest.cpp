// The house sync manager with its real tasks against the fake back-end and the fake object-storage
// server: one step of a run is made to fail, and the run must end with the right toast, leave the
// batch offered again, hand over to the next waiting batch, and a later good sync must bring every
// local change to the server exactly once.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/transfer/PLOSSDirectories.h"
#include "support/TestImages.h"
#include "tests/storage/sync/SyncTaskFixture.h"

namespace {

constexpr const char* kRoomTable =
    "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);";
constexpr const char* kReceptionTable =
    "CREATE TABLE hi_reception_record (id INTEGER, signed_file_url TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);";

// How a step fails. Storage and StorageTimeOut: an object-storage request answers 500, or never
// (the client gives up after its time-out). StorageFull: the device's storage fills up while the
// refresh merges, so the merge is rolled back and answers NO.
enum class Fault {
  Status,
  Refused,
  Lost,
  TimeOut,
  NotDictionary,
  Storage,
  StorageTimeOut,
  Partial,
  StorageFull
};

// A back-end path whose next request gets a faulty reply; object-storage faults are set apart.
struct Injection {
  Fault fault;
  const char* path;  // back-end path, or object key for Fault::Storage and StorageTimeOut
};

// A real refresh task on a device whose storage is full once the task has opened its batch.
class FullStorageRefreshTask final : public PLRefreshTask {
 public:
  void startTask(const std::shared_ptr<PLBaseInfoModel>& model, PLSyncTaskResult result) override {
    PLRefreshTask::startTask(model, std::move(result));
    if (dataControl() && dataControl()->dbm()) fillStorage(*dataControl()->dbm());
  }
};

class SyncFaultInjectionTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    PLInstallDownloadedDatabaseChecks();
    backend.reply(kUpdatePath, goodMerge());
    manager_ = PLInfoListDSManager::model();
    manager_->setControl(PLInfoListControl::modelControl());
    manager_->setInfoListChangedCallback(
        [this](std::int64_t, std::uint64_t progress, const std::string& id, bool finished) {
          if (!finished) return;
          std::lock_guard<std::mutex> lock(mutex_);
          ended_.push_back(id);
          toastsAtEnd_[id] = toasts_;
          progressAtEnd_[id] = progress;
        });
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

  std::shared_ptr<PLBaseInfoModel> addRow(const std::string& id, std::int64_t flag,
                                          std::int64_t batchId = 7) {
    auto row = PLBaseInfoModel::model();
    row->batchBuildingId = id;
    row->dbUrl = "db/" + id + ".db";
    row->batchId = batchId;
    row->building = 1;
    row->recordType = 1;
    row->setUpFlag(flag);
    EXPECT_TRUE(
        PLInfoListControl::modelControl()->updateObjByBatchBuildingId(row, kPLInfoListTable));
    rows_.push_back(row);
    manager_->setLocalList(rows_);
    return row;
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

  // `at` with "{a}" in its path read as the batch id `a`.
  static Injection forBatch(Injection at, const std::string& a, std::string& storage) {
    storage = at.path;
    const auto mark = storage.find("{a}");
    if (mark != std::string::npos) storage.replace(mark, 3, a);
    at.path = storage.c_str();
    return at;
  }
  void inject(const Injection& at) {
    switch (at.fault) {
      case Fault::Status:
        backend.replyOnce(at.path, answer(R"({"message":"down"})", 500));
        break;
      case Fault::Refused:
        PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
        break;
      case Fault::Lost: {
        FakeBackend::Reply drop;
        drop.drop = true;
        backend.replyOnce(at.path, drop);
        break;
      }
      case Fault::TimeOut: {
        FakeBackend::Reply hang;
        hang.hang = true;
        backend.replyOnce(at.path, hang);
        break;
      }
      case Fault::NotDictionary:
        backend.replyOnce(at.path, answer(R"({"success":1,"result":[1,2]})"));
        break;
      case Fault::Storage:
        server.failKey(at.path, 500);
        break;
      case Fault::StorageTimeOut:
        server.holdKey(at.path);
        break;
      case Fault::StorageFull: {
        // The next refresh task, and only that one.
        auto once = std::make_shared<bool>(true);
        PLSyncTaskMakers::shared().refresh = [once]() -> std::shared_ptr<PLRefreshTask> {
          if (!std::exchange(*once, false)) return PLRefreshTask::modelControl();
          auto task = std::make_shared<FullStorageRefreshTask>();
          task->init();
          return task;
        };
        break;
      }
      case Fault::Partial:
        // The server confirms reception 1 and not 2.
        backend.replyOnce(at.path, answer(R"({"success":1,"result":{"hi_reception_record":[
            {"id":1,"resultCode":1}]}})"));
        break;
    }
  }
  void heal() {
    server.clearFaults();
    PLSyncTaskMakers::shared().refresh = nullptr;
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
  }

  // Queues the ids and pumps until each has ended; a request left without an answer is timed
  // out on the virtual clock (the back-end's time-out is 60 s, object storage's 100 s).
  void runAll(const std::vector<std::string>& ids, const Injection* at = nullptr) {
    clearEnds();
    const std::size_t hung =
        at && at->fault == Fault::TimeOut ? backend.requests(at->path).size() : 0;
    for (const auto& id : ids) manager_->touchTaskWithBatchBuildingId(id);
    if (at && at->fault == Fault::TimeOut) {
      waitFor([&] { return backend.requests(at->path).size() > hung; });
      os::Clock::advance(61);
    }
    if (at && at->fault == Fault::StorageTimeOut) {
      waitFor([&] { return server.waitingCount() > 0; });
      os::Clock::advance(101);
    }
    waitFor([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return ended_.size() >= ids.size();
    });
    os::MainQueue::runUntil([] { return false; }, 0.05);
  }
  void clearEnds() {
    clearRecords();
    std::lock_guard<std::mutex> lock(mutex_);
    ended_.clear();
    toastsAtEnd_.clear();
    progressAtEnd_.clear();
  }
  std::vector<std::string> ended() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
  }
  // The last toast shown before the run of `id` ended.
  std::string lastToastOf(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto& t = toastsAtEnd_[id];
    return t.empty() ? "" : t.back();
  }
  // The manager's progress in the report that ended the run of `id`.
  std::uint64_t progressAtEnd(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return progressAtEnd_[id];
  }
  static std::int64_t storedFlag(const std::string& id) {
    std::int64_t flag = -1;
    PLInfoListControl::modelControl()->queryFromDB([&](const PLInfoListControl::Rows& rows) {
      for (const auto& row : rows) {
        if (row->batchBuildingId == id) flag = row->upFlag();
      }
    });
    return flag;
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
  std::shared_ptr<PLInfoListDSManager> manager_;
  PLInfoListDSManager::Rows rows_;
  std::vector<std::string> ended_;
  std::map<std::string, std::vector<std::string>> toastsAtEnd_;
  std::map<std::string, std::uint64_t> progressAtEnd_;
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
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
    PLSingleton::shareInstance().setOssToken(nullptr);
    rows_.clear();
    putDatabase(a, 2);
    putDatabase(b, 0);
    const auto rowA = addRow(a, PLListFlag::kNotDownloaded);
    addRow(b, PLListFlag::kNotDownloaded);

    std::string storage;
    const Injection at = forBatch(c.at, a, storage);
    inject(at);
    runAll({a, b}, &at);
    heal();
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    if (!c.fails) {
      EXPECT_EQ(lastToastOf(a), "下载成功");
      EXPECT_EQ(storedFlag(a) & PLListFlag::kNotDownloaded, 0);
      continue;
    }
    EXPECT_EQ(lastToastOf(a), "下载失败");
    // A failed refresh ends the run at 100 all the same; a failed transfer ends below.
    if (at.path == std::string(kUpdatePath)) {
      EXPECT_EQ(progressAtEnd(a), 100u);
      EXPECT_EQ(mergedRooms(*rowA->path()), "0");
    } else {
      EXPECT_LT(progressAtEnd(a), 100u);
    }
    EXPECT_EQ(storedFlag(a) & PLListFlag::kNotDownloaded, PLListFlag::kNotDownloaded);
    EXPECT_EQ(rowA->upFlag(), PLListFlag::kNotDownloaded);
    // The waiting batch had its turn (it fails too while every request is refused).
    if (at.fault != Fault::Refused) {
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
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
    backend.reset();
    replyCredential();
    backend.reply(kUpdatePath, goodMerge());
    backend.reply(kInsertPath, R"({"success":1,"result":{"hi_reception_record":[
        {"id":1,"resultCode":1},{"id":2,"resultCode":1},{"id":3,"resultCode":1}]}})");
    PLSingleton::shareInstance().setOssToken(nullptr);
    rows_.clear();
    const std::string pathA = localBatch(a, {1, 2}, true);
    localBatch(b, {3}, false);
    const std::int64_t changedAndDownloaded = PLListFlag::kChanged | PLListFlag::kDownloaded;
    const auto rowA = addRow(a, changedAndDownloaded);
    addRow(b, changedAndDownloaded, 8);

    std::string storage;
    const Injection at = forBatch(c.at, a, storage);
    inject(at);
    runAll({a, b}, &at);
    heal();
    EXPECT_EQ(lastToastOf(a), c.toast);
    EXPECT_EQ(progressAtEnd(a), c.end);
    EXPECT_EQ(refreshesOf(7), c.refreshed ? 1u : 0u);
    // Only a refresh that was stored brings the server's rooms.
    EXPECT_EQ(mergedRooms(pathA), c.toast == "更新成功" ? "2" : "0");
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    if (at.fault != Fault::Refused) {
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
