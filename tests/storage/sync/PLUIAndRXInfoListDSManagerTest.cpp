// Where the check-acceptance and second-line managers differ from the house one: the download
// and the fully taken check-acceptance upload end at once while the refresh goes on in the
// background, which must never end or disturb the run that the manager holds by then.
#include "platform/os/UserDefaults.h"
#include "tests/storage/sync/SyncManagerFixture.h"

namespace {

// `id` must begin with a decimal number, because std::stoll throws on anything else. rxRow() has
// no such limit and takes ids like "r1".
std::shared_ptr<PLUIBaseInfoModel> uiRow(const std::string& id, std::int64_t flag) {
  auto row = std::make_shared<PLUIBaseInfoModel>();
  row->batchID = id;
  row->ID = std::stoll(id);
  row->setUpFlag(flag);
  return row;
}

std::shared_ptr<PLRXBaseInfoModel> rxRow(const std::string& id, std::int64_t flag) {
  auto row = std::make_shared<PLRXBaseInfoModel>();
  row->batchBuildingId = id;
  // Shared by all rows made here; the second-line test relies on it for its "42-majorItem" key.
  row->batchId = 42;
  row->setUpFlag(flag);
  return row;
}

}  // namespace

TEST_F(SyncManagerTest, CheckAcceptanceDownloadsEndBeforeTheirRefresh) {
  auto manager = PLUIInfoListDSManager::model();
  recordPlainReports(*manager);
  auto first = uiRow("11", 1);
  auto second = uiRow("12", 1);
  manager->setLocalList({first, second});
  // `runs` lists the started tasks in order: the download of 11, then its refresh, then the
  // download of 12.
  manager->downLoadAllIfNeedWithType(0, manager->localList());
  runs[0]->report(false, 20);
  runs[0]->report(true, 100);
  // The first batch's refresh runs in the background while the second downloads.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1]->task, "refresh");
  EXPECT_EQ(runs[1]->id, "11");
  EXPECT_EQ(runs[2]->task, "download");
  EXPECT_EQ(manager->batchBuildingId(), "12");
  EXPECT_EQ(toasts, (std::vector<std::string>{"下载成功"}));
  // Bit 1 marks the row as still to be downloaded. Success clears it, while the failed download of
  // the second row further down leaves it set.
  EXPECT_EQ(first->upFlag() & 1, 0);

  // Its end changes its own row only and reports the running batch, not finished.
  first->setUpFlag(0x4 | 0x200);
  reports.clear();
  runs[1]->report(false, 25);
  runs[1]->report(true, 100);
  EXPECT_EQ(first->upFlag() & 0x200, 0);
  // A single entry for two calls: the unfinished 25 is not passed on, and the end is reported with
  // the progress and id of the running batch, 0 and 12. A finished report would carry "/end".
  EXPECT_EQ(reports, (std::vector<std::string>{"0/12"}));
  EXPECT_EQ(manager->batchBuildingId(), "12");
  EXPECT_TRUE(manager->isDataSyncing());
  EXPECT_EQ(runs.size(), 3u);
  // A second end of it changes nothing.
  runs[1]->report(true, 100);
  EXPECT_EQ(reports.size(), 1u);

  runs[2]->report(true, 0);
  EXPECT_EQ(toasts, (std::vector<std::string>{"下载成功", "下载失败"}));
  EXPECT_EQ(second->upFlag(), 1);
  EXPECT_FALSE(manager->isDataSyncing());
  EXPECT_EQ(problemListPosts, 0);
}

TEST_F(SyncManagerTest, CheckAcceptanceUploadOutcomes) {
  struct Case {
    std::uint64_t outcome;
    PLUploadStep step;
    std::int64_t flag;
    std::vector<std::string> toasts;
    int posts;
  };
  using S = PLUploadStep;
  // Only 100 turns the flag from 2 into 4 and starts a refresh, hence the second run; its toast is
  // left to that refresh. All other outcomes keep the 2, so the row stays due for upload. Outcome
  // 1 depends on the step: silent from the row step, a failure with a toast and a post from the
  // file step.
  const Case cases[] = {
      {100, S::Rows, 4, {}, 0},         {99, S::Rows, 2, {"部分上传成功"}, 0},
      {1, S::Rows, 2, {}, 0},           {1, S::Files, 2, {"上传失败"}, 1},
      {0, S::Rows, 2, {"上传失败"}, 1}, {50, S::Rows, 2, {"上传失败"}, 1},
  };
  for (const auto& c : cases) {
    // The cast matches %llu on platforms where std::uint64_t is unsigned long.
    SCOPED_TRACE(os::format("%llu", static_cast<unsigned long long>(c.outcome)));
    runs.clear();
    toasts.clear();
    problemListPosts = 0;
    auto manager = PLUIInfoListDSManager::model();
    auto row = uiRow("11", 2);
    manager->setLocalList({row});
    manager->touchTaskWithBatchBuildingId("11");
    runs[0]->upload(true, c.outcome, c.step);
    EXPECT_EQ(row->upFlag(), c.flag);
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(problemListPosts, c.posts);
    // Holds for 100 too, although the refresh has just started: a background run does not count as
    // syncing.
    EXPECT_FALSE(manager->isDataSyncing());
    EXPECT_EQ(runs.size(), c.outcome == 100 ? 2u : 1u);
  }
}

TEST_F(SyncManagerTest, CheckAcceptanceRefreshAfterUpload) {
  // One refresh that succeeds and one that fails; both must leave batch 12 alone.
  for (std::uint64_t refresh : {100u, 25u}) {
    SCOPED_TRACE(refresh);
    runs.clear();
    toasts.clear();
    reports.clear();
    problemListPosts = 0;
    auto manager = PLUIInfoListDSManager::model();
    recordPlainReports(*manager);
    auto sent = uiRow("11", 2);
    manager->setLocalList({sent, uiRow("12", 2)});
    manager->touchTaskWithBatchBuildingId("11");
    runs[0]->upload(true, 100);
    auto background = runs[1];
    // Idle: the refresh's progress shows on the idle manager.
    background->report(false, 50);
    // The refresh fills the second half of the progress: 50 + 50 / 2 = 75. The id is -1 while no
    // batch is held.
    EXPECT_EQ(reports.back(), "75/-1");
    // Another batch runs: its progress is left alone.
    manager->touchTaskWithBatchBuildingId("12");
    runs[2]->upload(false, 30, PLUploadStep::Files);
    background->report(false, 75);
    // The upload's 30 is shown as it is. The refresh's 75 would have come out as 87 and must not
    // replace it.
    EXPECT_EQ(reports.back(), "30/12");
    EXPECT_EQ(manager->progress(), 30u);
    background->report(true, refresh);
    // The upload's own end gave no toast and no post, so the one of each seen here comes from the
    // end of the refresh.
    EXPECT_EQ(toasts, (std::vector<std::string>{refresh == 100 ? "上传成功" : "更新失败"}));
    EXPECT_EQ(problemListPosts, 1);
    EXPECT_EQ(manager->batchBuildingId(), "12");
    EXPECT_EQ(reports.back(), "30/12");
  }
}

TEST_F(SyncManagerTest, BackgroundRefreshEndingOnAnIdleManager) {
  auto manager = PLUIInfoListDSManager::model();
  recordPlainReports(*manager);
  manager->setLocalList({uiRow("11", 1)});
  manager->touchTaskWithBatchBuildingId("11");
  runs[0]->report(true, 100);
  reports.clear();
  runs[1]->report(true, 100);
  // With no batch running, the end is passed on as finished, unlike the "0/12" seen while another
  // batch downloads.
  EXPECT_EQ(reports, (std::vector<std::string>{"0/-1/end"}));
  EXPECT_FALSE(manager->isDataSyncing());
}

TEST_F(SyncManagerTest, SecondLineDownloadStartsAFreshChoiceHistory) {
  auto& defaults = os::UserDefaults::standard();
  defaults.setObject("42-majorItem", os::Value::array({"土建/墙面"}));
  defaults.setObject("43-majorItem", os::Value::array({"安装/管道"}));
  auto control = std::make_shared<PLRXInfoListControl>();
  control->init();
  auto row = rxRow("r1", 1);
  // Stored beforehand so that the database has a record of r1 in which the new flag can be looked
  // up below.
  ASSERT_TRUE(control->updateObjByBatchBuildingId(row, kPLRXInfoListTable));

  auto manager = PLRXInfoListDSManager::model();
  manager->setControl(control);
  manager->setLocalList({row});
  manager->touchTaskWithBatchBuildingId("r1");
  runs[0]->report(true, 100);
  // The key is built from batchId, not from batchBuildingId, and the history becomes an empty
  // array; batch 43 keeps its own.
  EXPECT_EQ(defaults.objectForKey("42-majorItem"), os::Value::array());
  EXPECT_EQ(defaults.objectForKey("43-majorItem"), os::Value::array({"安装/管道"}));
  EXPECT_EQ(toasts, (std::vector<std::string>{"下载成功"}));
  // Stands for "r1 not found". It cannot pass by accident, since -1 has all bits set and the row's
  // flag must have 0x101 clear. The lambda writes to this local, so the test counts on
  // queryFromDB() calling it before it returns.
  std::int64_t storedFlag = -1;
  control->queryFromDB([&](const PLRXInfoListControl::Rows& rows) {
    for (const auto& r : rows) {
      if (r->batchBuildingId == "r1") storedFlag = r->upFlag();
    }
  });
  EXPECT_EQ(storedFlag, row->upFlag());
  EXPECT_EQ(row->upFlag() & 0x101, 0);

  // Uploads end with their own toast, no refresh of their own.
  row->setUpFlag(2);
  manager->touchTaskWithBatchBuildingId("r1");
  runs.back()->upload(true, 100);
  EXPECT_EQ(toasts.back(), "上传成功");
  // The upload is still the newest run, so its end started nothing after it.
  EXPECT_EQ(runs.back()->task, "upload");
}
