// The house sync manager sending the materials of online room-check batches with the real
// material task, against the fake back-end and the fake object-storage server: one step of a run
// fails, and the run must end with the failure toast, keep the batch offered for upload, hand over
// to the next waiting batch, and a later good sync must bring every material to the server,
// sending none again once the server confirmed it.
#include <algorithm>
#include <map>
#include <set>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "tests/storage/sync/MaterialBatchFixture.h"
#include "tests/storage/sync/SyncTaskFixture.h"

namespace {

enum class Fault { Status, Refused, TimeOut, NotDictionary, FileRefused, NotConfirmed };

class MaterialSyncFaultTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    manager_ = PLInfoListDSManager::model();
    manager_->setControl(PLInfoListControl::modelControl());
    manager_->setInfoListChangedCallback(
        [this](std::int64_t, std::uint64_t, const std::string& id, bool finished) {
          if (!finished) return;
          std::lock_guard<std::mutex> lock(mutex_);
          ended_.push_back(id);
          toastsAtEnd_[id] = toasts_;
        });
  }

  // A changed online room-check batch with two materials whose files are still on the device.
  std::shared_ptr<PLBaseInfoModel> addBatch(const std::string& id) {
    makeBatch("db/" + id + ".db", materialBatchSql(id, 2));
    auto row = PLBaseInfoModel::model();
    row->batchBuildingId = id;
    row->dbUrl = "db/" + id + ".db";
    row->batchId = 7;
    row->building = 1;
    row->recordType = 1;
    row->isRemoteInspection = 1;
    row->setUpFlag(PLListFlag::kChanged | PLListFlag::kDownloaded);
    EXPECT_TRUE(
        PLInfoListControl::modelControl()->updateObjByBatchBuildingId(row, kPLInfoListTable));
    rows_.push_back(row);
    manager_->setLocalList(rows_);
    return row;
  }
  // A post reply taking these materials.
  static FakeBackend::Reply taking(const std::vector<std::string>& unids) {
    os::Value taken = os::Value::array();
    for (const auto& unid : unids) taken.push_back({{"unid", unid}});
    return answer(os::toJSON(
        os::Value{{"success", 1}, {"result", {{"hi_online_inspect_room_materials", taken}}}}));
  }

  void inject(Fault fault, const std::string& path) {
    switch (fault) {
      case Fault::Status:
        backend.replyOnce(path, answer(R"({"message":"down"})", 500));
        break;
      case Fault::Refused:
        PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
        break;
      case Fault::TimeOut: {
        FakeBackend::Reply hang;
        hang.hang = true;
        backend.replyOnce(path, hang);
        break;
      }
      case Fault::NotDictionary:
        backend.replyOnce(path, answer(R"({"success":1,"result":[1,2]})"));
        break;
      case Fault::FileRefused:
        server.failKey(path, 500);
        break;
      case Fault::NotConfirmed:
        break;  // the case scripts the partial reply
    }
  }
  void heal() {
    server.clearFaults();
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
  }

  // Queues the ids and pumps until each has ended; a hanging post is timed out on the virtual
  // clock.
  void runAll(const std::vector<std::string>& ids, bool postHangs = false) {
    clearRecords();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_.clear();
      toastsAtEnd_.clear();
    }
    const std::size_t posts = backend.requests(kInsertPath).size();
    for (const auto& id : ids) manager_->touchTaskWithBatchBuildingId(id);
    if (postHangs) {
      waitFor([&] { return backend.requests(kInsertPath).size() > posts; });
      os::Clock::advance(61);
    }
    waitFor([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return ended_.size() >= ids.size();
    });
    os::MainQueue::runUntil([] { return false; }, 0.05);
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
  static std::int64_t storedFlag(const std::string& id) {
    std::int64_t flag = -1;
    PLInfoListControl::modelControl()->queryFromDB([&](const PLInfoListControl::Rows& rows) {
      for (const auto& row : rows) {
        if (row->batchBuildingId == id) flag = row->upFlag();
      }
    });
    return flag;
  }
  // How many puts of the key the server stored.
  int storedPuts(const std::string& key) const {
    const auto puts = server.requests("PUT");
    return static_cast<int>(std::count_if(
        puts.begin(), puts.end(), [&](const auto& r) { return r.key == key && r.status == 200; }));
  }
  // The unids of the last post that named a material of batch `id`.
  std::set<std::string> lastPostOf(const std::string& id) const {
    std::set<std::string> last;
    for (const auto& request : backend.requests(kInsertPath)) {
      std::set<std::string> unids;
      const os::Value body = request.json();
      const os::Value& list = os::member(body, "hi_online_inspect_room_materials_list");
      if (!list.is_array()) continue;
      for (const auto& m : list) {
        const std::string unid = os::stringValue(os::member(m, "unid")).value_or("");
        if (unid.rfind(id + "m", 0) == 0) unids.insert(unid);
      }
      if (!unids.empty()) last = unids;
    }
    return last;
  }

  std::shared_ptr<PLInfoListDSManager> manager_;
  PLInfoListDSManager::Rows rows_;
  std::vector<std::string> ended_;
  std::map<std::string, std::vector<std::string>> toastsAtEnd_;
};

// Batch "a" fails at one step with batch "b" waiting behind it; then "a" goes again.
TEST_F(MaterialSyncFaultTest, EachStepFails) {
  struct Case {
    const char* step;
    Fault fault;
    std::string path;                 // back-end path, or "" for a's second file
    std::set<std::string> confirmed;  // numbers of a's materials the server took in that run
  };
  const Case cases[] = {
      {"credential, error status", Fault::Status, kCredentialPath, {}},
      {"credential, refused connection", Fault::Refused, kCredentialPath, {}},
      {"second file refused", Fault::FileRefused, "", {}},
      {"post, error status", Fault::Status, kInsertPath, {}},
      {"post, time-out", Fault::TimeOut, kInsertPath, {}},
      {"post, not a dictionary", Fault::NotDictionary, kInsertPath, {}},
      {"post, one material not confirmed", Fault::NotConfirmed, kInsertPath, {"1"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
    PLSingleton::shareInstance().setOssToken(nullptr);
    rows_.clear();
    const auto rowA = addBatch(a);
    addBatch(b);
    backend.reply(kInsertPath, taking({a + "m1", a + "m2", b + "m1", b + "m2"}));
    if (c.fault == Fault::NotConfirmed) backend.replyOnce(kInsertPath, taking({a + "m1"}));
    inject(c.fault, c.fault == Fault::FileRefused ? materialKey(a, 2) : c.path);

    runAll({a, b}, c.fault == Fault::TimeOut);
    heal();
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(lastToastOf(a), "上传失败");
    EXPECT_NE(storedFlag(a) & PLListFlag::kChanged, 0);
    EXPECT_NE(rowA->upFlag() & PLListFlag::kChanged, 0);
    // The waiting batch had its turn (it fails too while every request is refused).
    EXPECT_EQ(lastToastOf(b), c.fault == Fault::Refused ? "上传失败" : "上传成功");

    runAll({a});
    EXPECT_EQ(lastToastOf(a), "上传成功");
    EXPECT_EQ(storedFlag(a), PLListFlag::kDownloaded);
    EXPECT_EQ(scalar(*rowA->path(), kMaterialFlagsQuery), "4:0 4:0");
    EXPECT_FALSE(manager_->isDataSyncing());
    // Every file is stored once; the last post named only what the server had not taken.
    std::set<std::string> rest;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(storedPuts(materialKey(a, i)), 1) << i;
      if (!c.confirmed.count(std::to_string(i))) rest.insert(a + "m" + std::to_string(i));
    }
    EXPECT_EQ(lastPostOf(a), rest);
  }
}

}  // namespace
