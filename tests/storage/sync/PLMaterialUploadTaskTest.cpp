#include "storage/sync/PLMaterialUploadTask.h"

#include <future>
#include <tuple>

#include "platform/device/ObjectStorageClient.h"
#include "platform/os/Clock.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBuildingDataUploadControl.h"
#include "storage/sync/PLCheckOnlineMaterialHandle.h"
#include "tests/storage/sync/MaterialBatchFixture.h"
#include "tests/storage/sync/SyncTaskFixture.h"
#include "tests/support/platform/Quiet.h"

namespace {

using MaterialReport = std::tuple<bool, std::int64_t, std::int64_t>;
using MaterialReports = std::vector<MaterialReport>;

class MaterialUploadTaskTest : public SyncTaskTest {
 protected:
  void SetUp() override {
    SyncTaskTest::SetUp();
    row_ = PLBaseInfoModel::model();
    row_->batchBuildingId = "bb1";
    row_->dbUrl = "db/m.db";
    row_->isRemoteInspection = 1;
  }
  // Materials m1..mn waiting for object storage (approvalStatus -1) with their files on the
  // device, and `posted` more whose files are stored already (upload flag 2); names begin with
  // `prefix`.
  void makeMaterials(int n, int posted = 0, const std::string& prefix = "") {
    prefix_ = prefix;
    os::fs::removeItem(os::fs::join(filesFolder(), "db/m.db"));
    path_ = makeBatch("db/m.db", materialBatchSql(prefix, n, posted));
  }
  // A reply taking the materials m1..mn.
  os::Value take(int n) const {
    os::Value taken = os::Value::array();
    for (int i = 1; i <= n; ++i) taken.push_back({{"unid", prefix_ + "m" + std::to_string(i)}});
    return {{"success", 1}, {"result", {{"hi_online_inspect_room_materials", taken}}}};
  }
  std::string key(int i) const { return materialKey(prefix_, i); }
  void start() {
    task_ = PLMaterialUploadTask::modelControl();
    task_->startTask(row_, [this](bool finished, std::int64_t done, std::int64_t total, double) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        materials_.emplace_back(finished, done, total);
        reports_.emplace_back(finished, 0);
        if (onReport_) onReport_(finished, done, total);
      }
      // Wakes a wait on the main queue when the report comes from a transfer thread.
      os::MainQueue::async([] {});
    });
  }
  void run() {
    start();
    waitForEnd();
  }
  // Forgets the reports and toasts of earlier runs.
  void forgetRuns() {
    clearRecords();
    std::lock_guard<std::mutex> lock(mutex_);
    materials_.clear();
  }
  MaterialReports materials() {
    std::lock_guard<std::mutex> lock(mutex_);
    return materials_;
  }
  // upFlag:approvalStatus of each material.
  std::string flags() { return scalar(path_, kMaterialFlagsQuery); }
  // The object key recorded for each material, "-" for none.
  std::string urls() { return scalar(path_, kMaterialUrlsQuery); }
  // The keys of the object puts the server received, in order.
  std::vector<std::string> puts() const {
    std::vector<std::string> keys;
    for (const auto& request : server.requests("PUT")) keys.push_back(request.key);
    return keys;
  }

  std::string path_;
  std::string prefix_;
  std::shared_ptr<PLBaseInfoModel> row_;
  std::shared_ptr<PLMaterialUploadTask> task_;
  MaterialReports materials_;
  std::function<void(bool finished, std::int64_t done, std::int64_t total)> onReport_;
};

TEST_F(MaterialUploadTaskTest, FilesThenPostThenOneFinishedReport) {
  makeMaterials(3);
  backend.reply(kInsertPath, take(3));
  run();
  const auto r = materials();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), (MaterialReport{true, 3, 3}));
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& x) { return std::get<0>(x); }), 1);
  // The done counts rise to 3 as the files arrive.
  EXPECT_EQ(r[r.size() - 2], (MaterialReport{false, 3, 3}));
  EXPECT_EQ(flags(), "4:0 4:0 4:0");
  EXPECT_EQ(scalar(path_, "SELECT online_inspection_materials_status FROM hi_inspection_room"),
            "1");
  EXPECT_EQ(server.object("new/onlineInspection/F2.jpg")->bytes, "photo m2");
  const os::Value body = backend.lastRequest(kInsertPath)->json();
  EXPECT_EQ(body["isRemoteInspection"], 1);
  EXPECT_EQ(body["hi_online_inspect_room_materials_list"].size(), 3u);
}

TEST_F(MaterialUploadTaskTest, NothingToSendOrPost) {
  makeMaterials(0);
  run();
  EXPECT_EQ(materials(), (MaterialReports{{true, 1, 1}}));
  EXPECT_TRUE(backend.requests(kInsertPath).empty());
}

TEST_F(MaterialUploadTaskTest, StoredMaterialsArePostedAtOnce) {
  makeMaterials(0, 2);
  backend.reply(kInsertPath, take(2));
  run();
  EXPECT_EQ(materials(), (MaterialReports{{true, 1, 1}}));
  EXPECT_EQ(flags(), "4:0 4:0");
}

// Every failure ends the run once with done below total; what the server did not take keeps
// its flag for the next run.
TEST_F(MaterialUploadTaskTest, FailuresEndBelowTotal) {
  struct Case {
    const char* name;
    bool credentialFails;
    FakeBackend::Reply reply;
    std::string toast;
    std::string flags;
  };
  const std::string takeAll = os::toJSON(take(2));
  const std::string takeOne = os::toJSON(take(1));
  const Case cases[] = {
      {"credential", true, answer(takeAll), "素材上传失败", "0:-1 0:-1"},
      {"post refused", false, answer(R"({"success":0,"error":"提交失败"})"), "提交失败", "2:0 2:0"},
      {"error status", false, answer("", 500), "", "2:0 2:0"},
      {"not a dictionary", false, answer(R"({"success":1,"result":"ok"})"), "", "2:0 2:0"},
      {"one not taken", false, answer(takeOne), "", "4:0 2:0"},
  };
  for (const auto& c : cases) {
    forgetRuns();
    server.clearFaults();
    makeMaterials(2);
    backend.reply(
        kCredentialPath,
        answer(c.credentialFails
                   ? R"({"success":0,"error":"x"})"
                   : os::toJSON(os::Value{{"success", 1}, {"result", token()->toDictionary()}})));
    backend.reply(kInsertPath, c.reply);
    run();
    const auto r = materials();
    ASSERT_FALSE(r.empty()) << c.name;
    const auto& [finished, done, total] = r.back();
    EXPECT_TRUE(finished) << c.name;
    EXPECT_LT(done, total) << c.name;
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& x) { return std::get<0>(x); }), 1)
        << c.name;
    if (!c.toast.empty()) {
      EXPECT_EQ(toasts(), (std::vector<std::string>{c.toast})) << c.name;
    }
    EXPECT_EQ(flags(), c.flags) << c.name;
  }
}

// The handle answers each file the server did not confirm, then once without text; only the
// confirmed files leave the queue and are recorded, so the progress never reports all arrived.
TEST_F(MaterialUploadTaskTest, HandleRecordsOnlyConfirmedFiles) {
  makeMaterials(3);
  // Refused after the server has received all its bytes.
  server.failKey(key(2), 500);
  auto control = PLBuildingDataUploadControl::modelControl();
  control->setCheckModel(row_);
  std::vector<std::shared_ptr<PLInspectMaterialModel>> materials;
  control->queryMaterialNeedToUploadOSS([&](const auto& m, const os::Value&) { materials = m; });
  ASSERT_EQ(materials.size(), 3u);

  auto handle = PLCheckOnlineMaterialHandle::initWithMaterialControl(control);
  std::vector<std::int64_t> remaining;
  std::vector<std::optional<std::string>> answers;
  handle->setUploadProgressBlock([&](std::int64_t count, std::int64_t left, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    EXPECT_EQ(count, 3);
    remaining.push_back(left);
  });
  handle->uploadMaterialsWithMaterials(materials, [&](const std::optional<std::string>& failure) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers.push_back(failure);
  });
  waitFor([&] {
    std::lock_guard<std::mutex> lock(mutex_);
    return !answers.empty() && !answers.back();
  });
  ASSERT_TRUE(waitUntilQuiet());

  std::lock_guard<std::mutex> lock(mutex_);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0] && !answers[0]->empty());
  EXPECT_EQ(handle->uploadingQueue(), (std::vector<std::string>{key(2)}));
  ASSERT_FALSE(remaining.empty());
  EXPECT_EQ(*std::min_element(remaining.begin(), remaining.end()), 1);
  EXPECT_EQ(flags(), "2:0 0:-1 2:0");
  EXPECT_EQ(urls(), key(1) + " - " + key(3));
}

// A file that object storage did not confirm keeps its row as it was: the run ends below total
// without posting, and the next run sends that file, and only that one, before the post.
TEST_F(MaterialUploadTaskTest, UnconfirmedFileGoesWithTheNextRun) {
  enum class Fault { Status, Refused, TimeOut };
  struct Case {
    const char* name;
    Fault fault;
    std::vector<int> unconfirmed;  // materials whose file did not arrive
    std::string flags;
  };
  const Case cases[] = {
      {"put refused with an error status", Fault::Status, {2}, "2:0 0:-1 2:0"},
      {"connection refused", Fault::Refused, {1, 2, 3}, "0:-1 0:-1 0:-1"},
      {"put timed out", Fault::TimeOut, {2}, "2:0 0:-1 2:0"},
  };
  // Transfers on their own threads, so that the main queue can time one out; a stored credential
  // starts them without the main queue.
  os::DispatchQueue::setInline(false);
  PLSingleton::shareInstance().setOssToken(token());
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forgetRuns();
    makeMaterials(3, 0, "c" + std::to_string(n++));
    backend.reply(kInsertPath, take(3));
    switch (c.fault) {
      case Fault::Status:
        server.failKey(key(2), 500);
        break;
      case Fault::Refused:
        os::ObjectStorageClient::setDefaultEndpoint("http://127.0.0.1:1");
        break;
      case Fault::TimeOut:
        server.holdKey(key(2));
        break;
    }
    const std::size_t posts = backend.requests(kInsertPath).size();
    start();
    if (c.fault == Fault::TimeOut) {
      server.waitUntilWaiting(1);
      os::Clock::advance(101);
    }
    waitForEnd();
    // A held put, let go here, may still be stored by the server: the client saw it fail.
    server.clearFaults();
    os::ObjectStorageClient::setDefaultEndpoint(server.endpoint());

    const auto r = materials();
    ASSERT_FALSE(r.empty());
    const auto left = static_cast<std::int64_t>(c.unconfirmed.size());
    EXPECT_EQ(r.back(), (MaterialReport{true, 3 - left, 3}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"素材上传失败"}));
    EXPECT_EQ(flags(), c.flags);
    EXPECT_EQ(backend.requests(kInsertPath).size(), posts);

    forgetRuns();
    run();
    EXPECT_EQ(materials().back(), (MaterialReport{true, left, left}));
    EXPECT_EQ(flags(), "4:0 4:0 4:0");
    EXPECT_EQ(backend.requests(kInsertPath).size(), posts + 1);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(server.object(key(i))) << i;
      const bool confirmed =
          std::find(c.unconfirmed.begin(), c.unconfirmed.end(), i) == c.unconfirmed.end();
      if (confirmed) {
        EXPECT_EQ(storedPuts(server, key(i)), 1) << i;
      }
    }
  }
}

// clear() stops the run wherever it is: no finished report and no toast follow. A file already
// on its way still completes and is recorded; the files after it are not sent.
TEST_F(MaterialUploadTaskTest, ClearWhileAFileIsOnItsWay) {
  os::DispatchQueue::setInline(false);
  PLSingleton::shareInstance().setOssToken(token());
  makeMaterials(3);
  server.holdKey(key(2));
  start();
  server.waitUntilWaiting(1);
  const auto client = task_->materialHandle()->ossManager();
  ASSERT_TRUE(client);
  task_->clear();
  server.releaseKey(key(2));
  // An upload queued behind the running one on the client's file queue answers once that one
  // has ended (a missing file: nothing is sent).
  std::promise<void> behind;
  client->asyncUploadFile(os::fs::join(root, "none.jpg"), "none.jpg", [&](const auto& error) {
    if (!error) behind.set_value();
  });
  behind.get_future().wait();
  ASSERT_TRUE(waitUntilQuiet());

  for (const auto& report : materials()) EXPECT_FALSE(std::get<0>(report));
  EXPECT_TRUE(toasts().empty());
  EXPECT_EQ(flags(), "2:0 2:0 0:-1");
  EXPECT_EQ(puts(), (std::vector<std::string>{key(1), key(2)}));
  EXPECT_TRUE(backend.requests(kInsertPath).empty());
}

// Cleared while the post is on its way: the reply still records the materials the server took,
// but no report or toast follows.
TEST_F(MaterialUploadTaskTest, ClearWhileThePostIsOnItsWay) {
  struct Case {
    const char* name;
    bool taken;
    std::string flags;
  };
  const Case cases[] = {
      {"taken", true, "4:0 4:0"},
      {"refused", false, "2:0 2:0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forgetRuns();
    makeMaterials(2);
    backend.replyOnce(kInsertPath, c.taken ? answer(os::toJSON(take(2)))
                                           : answer(R"({"success":0,"error":"提交失败"})"));
    const std::size_t posts = backend.requests(kInsertPath).size();
    // The last file's report comes right before the post is sent; the clear is queued behind
    // it on the main queue, ahead of the reply.
    onReport_ = [this](bool finished, std::int64_t done, std::int64_t total) {
      if (!finished && done == total) os::MainQueue::async([this] { task_->clear(); });
    };
    start();
    waitFor([&] { return task_->isStopped(); });
    waitFor([&] { return backend.requests(kInsertPath).size() == posts + 1; });
    waitFor([&] { return flags() == c.flags; });
    ASSERT_TRUE(waitUntilQuiet());
    for (const auto& report : materials()) EXPECT_FALSE(std::get<0>(report));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(flags(), c.flags);
  }
}

}  // namespace
