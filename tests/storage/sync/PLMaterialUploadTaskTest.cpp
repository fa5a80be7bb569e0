#include "storage/sync/PLMaterialUploadTask.h"

#include <tuple>

#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLCheckOnlineMaterialHandle.h"
#include "tests/storage/sync/SyncTaskFixture.h"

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
  // device, and `posted` more whose files are stored already (upload flag 2).
  void makeMaterials(int n, int posted = 0) {
    std::string sql =
        "CREATE TABLE hi_inspection_room (id INTEGER, online_inspection_materials_status INTEGER,"
        " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
        "INSERT INTO hi_inspection_room VALUES (5, 0, 4, 0, 0);"
        "CREATE TABLE hi_online_inspect_room_materials (ID INTEGER, unid TEXT PRIMARY KEY,"
        " inspectionRoomId INTEGER, approvalStatus INTEGER, materialsUrl TEXT, localUrl TEXT,"
        " upFlag INTEGER, lastModifiedTime INTEGER, isDeleted INTEGER);";
    const std::string folder = PLSingleton::shareInstance().plMaterialPath();
    for (int i = 1; i <= n + posted; ++i) {
      const std::string unid = "m" + std::to_string(i);
      const std::string name = "F" + std::to_string(i) + ".jpg";
      const bool waiting = i <= n;
      sql += "INSERT INTO hi_online_inspect_room_materials VALUES (0, '" + unid + "', 5, " +
             (waiting ? "-1" : "0") + ", NULL, '" + name + "', " + (waiting ? "0" : "2") +
             ", 0, 0);";
      if (waiting) os::fs::writeFileAtomically(os::fs::join(folder, name), "photo " + unid);
    }
    os::fs::removeItem(os::fs::join(filesFolder(), "db/m.db"));
    path_ = makeBatch("db/m.db", sql);
  }
  // A reply taking the materials m1..mn.
  static os::Value take(int n) {
    os::Value taken = os::Value::array();
    for (int i = 1; i <= n; ++i) taken.push_back({{"unid", "m" + std::to_string(i)}});
    return {{"success", 1}, {"result", {{"hi_online_inspect_room_materials", taken}}}};
  }
  void start() {
    task_ = PLMaterialUploadTask::modelControl();
    task_->startTask(row_, [this](bool finished, std::int64_t done, std::int64_t total, double) {
      std::lock_guard<std::mutex> lock(mutex_);
      materials_.emplace_back(finished, done, total);
      reports_.emplace_back(finished, 0);
    });
  }
  void run() {
    start();
    waitForEnd();
  }
  MaterialReports materials() {
    std::lock_guard<std::mutex> lock(mutex_);
    return materials_;
  }
  // upFlag:approvalStatus of each material.
  std::string flags() {
    return scalar(path_,
                  "SELECT group_concat(upFlag || ':' || approvalStatus, ' ') FROM"
                  " (SELECT * FROM hi_online_inspect_room_materials ORDER BY unid)");
  }

  std::string path_;
  std::shared_ptr<PLBaseInfoModel> row_;
  std::shared_ptr<PLMaterialUploadTask> task_;
  MaterialReports materials_;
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
    clearRecords();
    materials_.clear();
    server.clearFaults();
    makeMaterials(2);
    backend.reply(kCredentialPath, answer(c.credentialFails ? R"({"success":0,"error":"x"})"
                                                            : os::toJSON(os::Value{
                                                                  {"success", 1},
                                                                  {"result", token()->toDictionary()}})));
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

}  // namespace
