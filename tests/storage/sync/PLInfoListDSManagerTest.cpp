// The house-inspection sync manager over stand-in tasks: task choice, the waiting list, the
// two-stage runs, flag bookkeeping, toasts, stale reports and the session reset.
#include <thread>

#include "storage/sync/PLSyncManagerBase.h"
#include "tests/storage/sync/SyncManagerFixture.h"

using Rows = PLInfoListDSManager::Rows;

// ---- task choice ----

struct DecisionCase {
  std::int64_t flag;
  std::int64_t remote;
  const char* task;       // the task created first, "" for none
  const char* operation;  // the entry written into operateDictionary, "" for none
};

TEST_F(SyncManagerTest, FlagDecidesTheTask) {
  const DecisionCase cases[] = {
      {0x1, 0, "download", "1"}, {0x101, 0, "download", "1"}, {0x201, 0, "", ""},
      {0x2, 0, "upload", "2"},   {0x202, 0, "upload", "2"},   {0x6, 0, "upload", "3"},
      {0x4, 0, "upload", "3"},   {0x204, 0, "upload", "3"},   {0x10, 0, "", ""},
      {0x100, 0, "", ""},        {0x6, 1, "material", "2"},   {0x2, 1, "material", "2"},
      {0x4, 1, "upload", "3"},   {0x1, 1, "download", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(os::format("flag 0x%llx remote %lld", static_cast<long long>(c.flag),
                            static_cast<long long>(c.remote)));
    runs.clear();
    auto manager = houseManager();
    manager->setLocalList(listed({houseRow("b", c.flag, c.remote)}));
    manager->touchTaskWithBatchBuildingId("b");
    EXPECT_EQ(runs.empty() ? "" : runs.front()->task, c.task);
    const auto& operations = manager->operateDictionary();
    EXPECT_EQ(operations.count("b") ? operations.at("b") : "", c.operation);
    EXPECT_EQ(manager->isDataSyncing(), std::string(c.task) != "");
    EXPECT_TRUE(manager->waitingList().empty());
  }
}

TEST_F(SyncManagerTest, OtherKindsNeverSendMaterialsAndUseTheirOwnStarts) {
  auto rx = PLRXInfoListDSManager::model();
  auto rxRow = std::make_shared<PLRXBaseInfoModel>();
  rxRow->batchBuildingId = "r";
  rxRow->isRemoteInspection = 1;
  rxRow->setUpFlag(6);
  rx->setLocalList({rxRow});
  rx->touchTaskWithBatchBuildingId("r");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]->task, "upload");
  EXPECT_EQ(runs[0]->start, "startRXTask");
  runs[0]->upload(true, 100);
  EXPECT_EQ(runs[1]->start, "startRXtask");

  auto ui = PLUIInfoListDSManager::model();
  auto uiRow = std::make_shared<PLUIBaseInfoModel>();
  uiRow->batchID = "u";
  uiRow->setUpFlag(1);
  ui->setLocalList({uiRow});
  ui->touchTaskWithBatchBuildingId("u");
  EXPECT_EQ(runs.back()->start, "startUITask");
  EXPECT_EQ(runs.back()->task, "download");
  runs.back()->report(true, 100);
  EXPECT_EQ(runs.back()->task, "refresh");
  EXPECT_EQ(runs.back()->start, "startUItask");
}

// ---- the waiting list ----

TEST_F(SyncManagerTest, OneTaskAtATimeFirstInFirstOut) {
  auto manager = houseManager();
  manager->setLocalList(listed({houseRow("a", 2), houseRow("b", 2), houseRow("c", 2)}));
  for (const char* id : {"a", "b", "c", "b", "a", "missing"}) {
    manager->touchTaskWithBatchBuildingId(id);
  }
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]->id, "a");
  EXPECT_EQ(manager->waitingList(), (std::vector<std::string>{"b", "c"}));
  // Repeated taps on the running or a waiting batch, and an unknown id, sent nothing.
  EXPECT_EQ(reports, (std::vector<std::string>{"1/0/a", "1/0/a", "1/0/a", "1/0/a"}));

  reports.clear();
  runs[0]->upload(true, 100);
  // The next one started before the end of the first returned.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1]->id, "b");
  EXPECT_EQ(reports, (std::vector<std::string>{"1/100/a", "1/100/a/end", "1/0/b"}));
  runs[1]->upload(true, 0);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[2]->id, "c");
  runs[2]->upload(true, 99);
  EXPECT_FALSE(manager->isDataSyncing());
  EXPECT_EQ(manager->batchBuildingId(), "-1");
  EXPECT_EQ(manager->progress(), 0u);
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(SyncManagerTest, WaitingEntriesWithoutTaskOrRow) {
  auto manager = houseManager();
  auto a = houseRow("a", 2);
  manager->setLocalList(listed({a, houseRow("b", 2), houseRow("c", 2), houseRow("d", 2)}));
  for (const char* id : {"a", "b", "c", "d"}) manager->touchTaskWithBatchBuildingId(id);

  // The screen's new list lost "b"; "c" no longer calls for a task.
  auto c = houseRow("c", 0x10);
  manager->setLocalList(listed({a, c, houseRow("d", 2)}));
  runs[0]->upload(true, 100);
  // "b" was dropped, "c" left the list without a task, "d" waits for the next request.
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_FALSE(manager->isDataSyncing());
  EXPECT_EQ(manager->waitingList(), (std::vector<std::string>{"d"}));
  manager->touchTaskWithBatchBuildingId("a");
  EXPECT_EQ(runs.back()->id, "d");
}

TEST_F(SyncManagerTest, QueueAllTakesTheRowsThatNeedIt) {
  auto manager = houseManager();
  const Rows rows = {houseRow("a", 1),     houseRow("b", 2), houseRow("c", 4),    houseRow("d", 6),
                     houseRow("e", 0x101), houseRow("f", 1), houseRow("g", 0x202)};
  manager->setLocalList(rows);
  EXPECT_EQ(manager->allNeedDownLoadCountWithBatchArray(rows), 2u);
  EXPECT_EQ(manager->allNeedUpLoadCountWithBatchArray(rows), 3u);

  manager->downLoadAllIfNeedWithType(3, rows);
  EXPECT_EQ(manager->batchBuildingId(), "a");
  EXPECT_EQ(manager->waitingList(), (std::vector<std::string>{"f"}));
  EXPECT_EQ(reports.back(), "3/0/a");
  // Neither the running nor the waiting rows count again.
  EXPECT_EQ(manager->allNeedDownLoadCountWithBatchArray(rows), 0u);

  manager->upLoadAllIfNeedWithType(3, rows);
  EXPECT_EQ(manager->waitingList(), (std::vector<std::string>{"f", "b", "c", "d"}));

  // Nothing to queue still reports once.
  reports.clear();
  manager->downLoadAllIfNeedWithType(2, {houseRow("x", 4)});
  EXPECT_EQ(reports, (std::vector<std::string>{"2/0/a"}));
}

// ---- runs, progress, flags and toasts ----

TEST_F(SyncManagerTest, DownloadThenRefresh) {
  struct Case {
    std::uint64_t download, refresh;  // outcomes; refresh 0 = not started
    std::int64_t flag;                // afterwards
    bool saved;
    const char* toast;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {100, 100, 4, true, "下载成功", {"1/0/a", "1/20/a", "1/50/a", "1/75/a", "1/100/a/end"}},
      // The database is in but the batch was not brought up to date: offered again.
      {100, 25, 1, false, "下载失败", {"1/0/a", "1/20/a", "1/50/a", "1/75/a", "1/100/a/end"}},
      {0, 0, 1, false, "下载失败", {"1/0/a", "1/20/a", "1/0/a/end"}},
      {60, 0, 1, false, "下载失败", {"1/0/a", "1/20/a", "1/60/a/end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(os::format("%llu then %llu", static_cast<unsigned long long>(c.download),
                            static_cast<unsigned long long>(c.refresh)));
    runs.clear();
    reports.clear();
    toasts.clear();
    TearDown();
    SetUp();
    auto manager = houseManager();
    auto row = houseRow("a", 1);
    manager->setLocalList(listed({row}));
    manager->touchTaskWithBatchBuildingId("a");
    reports.erase(reports.begin() + 1);  // the queueing report repeats the start
    EXPECT_EQ(row->upFlag(), 0x101);
    runs[0]->report(false, 20);
    runs[0]->report(true, c.download);
    if (c.refresh != 0) {
      ASSERT_EQ(runs.size(), 2u);
      EXPECT_EQ(runs[1]->task, "refresh");
      runs[1]->report(false, 25);
      runs[1]->report(false, 75);
      runs[1]->report(true, c.refresh);
    }
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(row->upFlag(), c.flag);
    EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
    EXPECT_EQ(stored("a"), c.saved ? c.flag : 1);
    EXPECT_EQ(stamped("a"), c.saved);
    EXPECT_FALSE(manager->isDataSyncing());
  }
}

TEST_F(SyncManagerTest, UploadOutcomes) {
  struct Case {
    std::uint64_t outcome;
    PLUploadStep step;
    std::int64_t flag;
    bool saved;
    const char* toast;
    bool batchNumberKept;
  };
  using S = PLUploadStep;
  const Case cases[] = {
      {100, S::Rows, 4, true, "上传成功", false},
      {99, S::Rows, 2, true, "部分上传成功", true},
      {25, S::Rows, 2, false, "第3批上传成功,请继续上传", true},
      // A file failure that halves to 25 is no batch of problem orders.
      {25, S::Files, 2, false, "上传失败", true},
      {0, S::Files, 2, false, "上传失败", true},
      {0, S::Rows, 2, false, "上传失败", true},
      {50, S::Rows, 2, false, "上传失败", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(os::format("%llu", static_cast<unsigned long long>(c.outcome)));
    runs.clear();
    toasts.clear();
    TearDown();
    SetUp();
    PLHouseProblemBatch::setNumber("a", "3");
    PLHouseProblemBatch::setNumber("other", "5");
    auto manager = houseManager();
    auto row = houseRow("a", 2);
    manager->setLocalList(listed({row}));
    manager->touchTaskWithBatchBuildingId("a");
    EXPECT_EQ(row->upFlag(), 0x202);
    runs[0]->upload(true, c.outcome, c.step);
    EXPECT_EQ(row->upFlag(), c.flag);
    EXPECT_EQ(stored("a"), c.saved ? c.flag : 2);
    EXPECT_EQ(stamped("a"), c.saved);
    EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
    EXPECT_EQ(PLHouseProblemBatch::number("a").has_value(), c.batchNumberKept);
    EXPECT_EQ(PLHouseProblemBatch::number("other"), "5");
    EXPECT_EQ(runs.size(), 1u);
  }
}

TEST_F(SyncManagerTest, UploadThenRefreshKeepsUnsentChanges) {
  struct Case {
    std::uint64_t outcome;
    PLUploadStep step;
    std::uint64_t refresh;  // 0: no refresh expected
    std::int64_t flag;
    const char* toast;
  };
  using S = PLUploadStep;
  const Case cases[] = {
      {100, S::Rows, 100, 4, "更新成功"}, {99, S::Rows, 100, 2, "更新成功"},
      {25, S::Rows, 100, 2, "更新成功"},  {1, S::Rows, 100, 2, "更新成功"},
      {50, S::Rows, 100, 2, "更新成功"},  {100, S::Rows, 25, 4, "更新失败"},
      {99, S::Rows, 25, 6, "更新失败"},   {0, S::Rows, 0, 6, "更新失败"},
      {25, S::Files, 0, 6, "更新失败"},   {1, S::Files, 0, 6, "更新失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(os::format("%llu%s then %llu", static_cast<unsigned long long>(c.outcome),
                            c.step == S::Files ? " (files)" : "",
                            static_cast<unsigned long long>(c.refresh)));
    runs.clear();
    toasts.clear();
    reports.clear();
    auto manager = houseManager();
    auto row = houseRow("a", 6);
    manager->setLocalList(listed({row}));
    manager->touchTaskWithBatchBuildingId("a");
    runs[0]->upload(false, 20, S::Files);
    runs[0]->upload(true, c.outcome, c.step);
    if (c.refresh != 0) {
      ASSERT_EQ(runs.size(), 2u);
      runs[1]->report(false, 50);
      runs[1]->report(true, c.refresh);
    } else {
      EXPECT_EQ(runs.size(), 1u);
    }
    EXPECT_EQ(row->upFlag(), c.flag);
    EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
    EXPECT_FALSE(manager->isDataSyncing());
    manager->clear();
    reports.clear();
  }
}

TEST_F(SyncManagerTest, UploadThenRefreshProgress) {
  auto manager = houseManager();
  manager->setLocalList(listed({houseRow("a", 4)}));
  manager->touchTaskWithBatchBuildingId("a");
  runs[0]->upload(false, 20);
  runs[0]->upload(true, 99);
  runs[1]->report(false, 50);
  runs[1]->report(true, 100);
  EXPECT_EQ(reports, (std::vector<std::string>{"1/0/a", "1/0/a", "1/10/a", "1/49/a", "1/75/a",
                                               "1/100/a", "1/100/a/end"}));
}

TEST_F(SyncManagerTest, RefreshAlone) {
  for (std::uint64_t outcome : {100u, 25u}) {
    toasts.clear();
    auto manager = houseManager();
    auto row = houseRow("a", 6);
    manager->refrshTask(row);
    EXPECT_EQ(row->upFlag(), 0x206);
    EXPECT_TRUE(manager->operateDictionary().empty());
    runs.back()->report(false, 25);
    EXPECT_EQ(manager->progress(), 25u);
    runs.back()->report(true, outcome);
    EXPECT_EQ(row->upFlag(), outcome == 100 ? 2 : 6);
    EXPECT_EQ(toasts, (std::vector<std::string>{outcome == 100 ? "更新成功" : "更新失败"}));
  }
}

TEST_F(SyncManagerTest, MaterialUpload) {
  std::vector<std::string> materialReports;
  auto manager = houseManager();
  manager->setMaterialListChangedCallback([&](std::int64_t type, std::int64_t total,
                                              std::int64_t done, double fraction,
                                              const std::string& id, bool finished) {
    materialReports.push_back(os::format(
        "%lld/%lld/%lld/%.1f/%s%s", static_cast<long long>(type), static_cast<long long>(total),
        static_cast<long long>(done), fraction, id.c_str(), finished ? "/end" : ""));
  });
  auto ok = houseRow("ok", 6, 1);
  auto bad = houseRow("bad", 2, 1);
  manager->setLocalList(listed({ok, bad}));
  manager->touchTaskWithBatchBuildingId("ok");
  manager->touchTaskWithBatchBuildingId("bad");
  EXPECT_EQ(ok->upFlag(), 6);  // no running mark
  runs[0]->material(false, 1, 3, 0.5);
  runs[0]->material(true, 3, 3, 1.0);
  EXPECT_EQ(ok->upFlag(), 4);
  EXPECT_EQ(stored("ok"), 4);
  // A failed run keeps the change bit so that its materials go again.
  ASSERT_EQ(runs.size(), 2u);
  runs[1]->material(true, 1, 3, 0.0);
  EXPECT_EQ(bad->upFlag(), 2);
  EXPECT_EQ(stored("bad"), 2);
  EXPECT_FALSE(stamped("bad"));
  EXPECT_EQ(toasts, (std::vector<std::string>{"上传成功", "上传失败"}));
  EXPECT_EQ(materialReports,
            (std::vector<std::string>{"1/1/0/0.0/ok", "1/3/1/0.5/ok", "1/3/3/1.0/ok/end",
                                      "1/1/0/0.0/bad", "1/3/1/0.0/bad/end"}));
  EXPECT_FALSE(manager->isDataSyncing());
  // The next request of the sent batch runs upload then refresh.
  manager->touchTaskWithBatchBuildingId("ok");
  EXPECT_EQ(manager->operateDictionary().at("ok"), "3");
}

// ---- reports of other runs ----

TEST_F(SyncManagerTest, ReportsOfEndedOrReplacedStagesChangeNothing) {
  auto manager = houseManager();
  auto a = houseRow("a", 1);
  auto b = houseRow("b", 2);
  manager->setLocalList(listed({a, b}));
  manager->touchTaskWithBatchBuildingId("a");
  manager->touchTaskWithBatchBuildingId("b");
  auto download = runs[0];
  download->report(true, 100);
  // A late progress report of the download stage while its refresh runs.
  download->report(false, 30);
  download->report(true, 0);
  EXPECT_EQ(manager->batchBuildingId(), "a");
  runs[1]->report(true, 100);
  EXPECT_EQ(manager->batchBuildingId(), "b");
  // A second end of the refresh and of the download, while "b" uploads.
  const auto before = reports;
  runs[1]->report(true, 25);
  download->report(true, 100);
  EXPECT_EQ(reports, before);
  EXPECT_EQ(manager->batchBuildingId(), "b");
  EXPECT_TRUE(manager->isDataSyncing());
  EXPECT_EQ(runs.size(), 3u);
  EXPECT_EQ(a->upFlag(), 4);
  EXPECT_EQ(toasts, (std::vector<std::string>{"下载成功"}));
}

TEST_F(SyncManagerTest, ReportsFromOtherThreadsRunOnTheMainQueue) {
  auto manager = houseManager();
  manager->setLocalList(listed({houseRow("a", 2)}));
  manager->touchTaskWithBatchBuildingId("a");
  auto upload = runs[0];
  std::thread([upload] {
    upload->upload(false, 30, PLUploadStep::Files);
    upload->upload(true, 100);
  }).join();
  EXPECT_EQ(manager->progress(), 0u);
  EXPECT_TRUE(manager->isDataSyncing());
  os::MainQueue::pump();
  EXPECT_FALSE(manager->isDataSyncing());
  EXPECT_EQ(toasts, (std::vector<std::string>{"上传成功"}));
}

TEST_F(SyncManagerTest, ReportsOfAReleasedManagerAreDropped) {
  auto manager = houseManager();
  manager->setLocalList(listed({houseRow("a", 2)}));
  manager->touchTaskWithBatchBuildingId("a");
  auto upload = runs[0];
  manager.reset();
  upload->upload(true, 100);
  EXPECT_TRUE(toasts.empty());
}

// ---- the session notifications ----

TEST_F(SyncManagerTest, EachSessionNotificationResetsEveryManager) {
  for (const char* name : kPLSyncResetNotifications) {
    SCOPED_TRACE(name);
    runs.clear();
    reports.clear();
    auto house = houseManager();
    auto row = houseRow("a", 6);
    house->setLocalList({row, houseRow("b", 2)});
    house->touchTaskWithBatchBuildingId("a");
    house->touchTaskWithBatchBuildingId("b");
    runs[0]->upload(true, 100);  // now in its refresh stage

    auto ui = PLUIInfoListDSManager::model();
    recordPlainReports(*ui);
    auto uiRow = std::make_shared<PLUIBaseInfoModel>();
    uiRow->batchID = "u";
    uiRow->setUpFlag(1);
    ui->setLocalList({uiRow});
    ui->touchTaskWithBatchBuildingId("u");

    auto rx = PLRXInfoListDSManager::model();
    recordPlainReports(*rx);
    auto rxRow = std::make_shared<PLRXBaseInfoModel>();
    rxRow->batchBuildingId = "r";
    rxRow->setUpFlag(2);
    rx->setLocalList({rxRow});
    rx->touchTaskWithBatchBuildingId("r");
    ASSERT_EQ(runs.size(), 4u);

    reports.clear();
    os::NotificationCenter::defaultCenter().post(name);
    for (const auto& run : runs) EXPECT_EQ(run->clears, 1) << run->task << " " << run->id;
    EXPECT_EQ(reports, (std::vector<std::string>{"0/0/-1/end", "1/0/-1/end", "2/0/-1/end",
                                                 "0/-1/end", "0/-1/end"}));
    for (const PLSyncManagerBase* manager :
         {static_cast<PLSyncManagerBase*>(house.get()), static_cast<PLSyncManagerBase*>(ui.get()),
          static_cast<PLSyncManagerBase*>(rx.get())}) {
      EXPECT_FALSE(manager->isDataSyncing());
      EXPECT_EQ(manager->batchBuildingId(), "-1");
      EXPECT_EQ(manager->progress(), 0u);
      EXPECT_TRUE(manager->waitingList().empty());
      EXPECT_FALSE(manager->dtask() || manager->rtask() || manager->utask() || manager->mutask());
    }
    EXPECT_TRUE(house->localList().empty());
    EXPECT_FALSE(house->control());
    EXPECT_TRUE(ui->localList().empty());
    EXPECT_TRUE(rx->localList().empty());
    EXPECT_EQ(house->operateDictionary().at("a"), "3");
    // The stopped tasks' late reports reach no one.
    reports.clear();
    runs[1]->report(true, 100);
    runs[2]->report(true, 100);
    runs[3]->upload(true, 100);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(row->upFlag(), 0x204);
  }
}

TEST_F(SyncManagerTest, ResetPostedFromAnotherThreadRunsOnTheMainQueue) {
  auto manager = houseManager();
  manager->setLocalList(listed({houseRow("a", 2)}));
  manager->touchTaskWithBatchBuildingId("a");
  std::thread([] {
    os::NotificationCenter::defaultCenter().post("com.userlogout.notification.pelor");
  }).join();
  EXPECT_TRUE(manager->isDataSyncing());
  os::MainQueue::pump();
  EXPECT_FALSE(manager->isDataSyncing());
  EXPECT_EQ(runs[0]->clears, 1);
}
