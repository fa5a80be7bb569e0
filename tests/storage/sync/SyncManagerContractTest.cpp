// What every sync manager promises whatever its kind: its calls are main thread only, and a run
// owes the screen exactly one end, which a cancel or a released manager withdraws without a
// dropped-completion report.
#include <mutex>
#include <thread>
#include "platform/os/SourceLocation.h"

#include "platform/os/Completion.h"
#include "tests/storage/sync/SyncManagerFixture.h"

#ifndef NDEBUG

namespace {

// Records what the debug checks report while a test runs.
class DebugReports {
 public:
  DebugReports() {
    os::setMainThreadViolationHandler([this](const os::SourceLocation& where) {
      std::lock_guard lock(mutex_);
      violations_.push_back(where.function_name());
    });
    os::setDroppedCompletionHandler([this](const os::SourceLocation&) { ++drops; });
  }
  ~DebugReports() {
    os::setMainThreadViolationHandler(nullptr);
    os::setDroppedCompletionHandler(nullptr);
  }
  std::vector<std::string> takeViolations() {
    std::lock_guard lock(mutex_);
    return std::exchange(violations_, {});
  }

  int drops = 0;

 private:
  std::mutex mutex_;
  std::vector<std::string> violations_;
};

}  // namespace

TEST_F(SyncManagerTest, PublicCallsAreMainThreadOnly) {
  DebugReports debug;
  auto manager = houseManager();
  const auto rows = PLInfoListDSManager::Rows{houseRow("1", 1)};
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"setLocalList", [&] { manager->setLocalList(rows); }},
      {"setControl", [&] { manager->setControl(manager->control()); }},
      {"setInfoListChangedCallback",
       [&] { manager->setInfoListChangedCallback(manager->infoListChangedCallback()); }},
      {"touchTaskWithBatchBuildingId", [&] { manager->touchTaskWithBatchBuildingId("none"); }},
      {"startTask", [&] { manager->startTask(nullptr); }},
      {"refrshTask", [&] { manager->refrshTask(nullptr); }},
      {"allNeedDownLoadCountWithBatchArray",
       [&] { manager->allNeedDownLoadCountWithBatchArray(rows); }},
      {"upLoadAllIfNeedWithType", [&] { manager->upLoadAllIfNeedWithType(1, {}); }},
      {"clear", [&] { manager->clear(); }},
  };
  for (const auto& [name, call] : calls) {
    std::thread(call).join();
    const auto violations = debug.takeViolations();
    ASSERT_EQ(violations.size(), 1u) << name;
    EXPECT_NE(violations[0].find(name), std::string::npos) << violations[0];

    call();  // the same call on the main thread is fine
    EXPECT_TRUE(debug.takeViolations().empty()) << name;
  }
}

TEST_F(SyncManagerTest, ARunEndsOnceAndACancelIsNoDrop) {
  struct Case {
    const char* name;
    // Ends or withdraws the run the manager started with `run`.
    std::function<void(std::shared_ptr<PLUIInfoListDSManager>&, StubRun& run)> end;
    const char* ends;  // the finished reports, in order
  };
  const Case cases[] = {
      {"the task's end, reported twice",
       [](auto&, StubRun& run) {
         run.upload(true, 0);
         run.upload(true, 0);
       },
       "0/31/end"},
      {"cleared, then the stopped task's end",
       [](auto& manager, StubRun& run) {
         manager->clear();
         run.upload(true, 0);
       },
       "0/-1/end"},
      {"released by its screen", [](auto& manager, StubRun&) { manager.reset(); }, ""},
  };
  for (const auto& c : cases) {
    DebugReports debug;
    runs.clear();
    reports.clear();
    auto manager = PLUIInfoListDSManager::model();
    recordPlainReports(*manager);
    auto row = std::make_shared<PLUIBaseInfoModel>();
    row->batchID = "31";
    row->setUpFlag(2);
    manager->setLocalList({row});
    manager->touchTaskWithBatchBuildingId("31");
    ASSERT_EQ(runs.size(), 1u) << c.name;
    c.end(manager, *runs[0]);

    std::string ends;
    for (const auto& report : reports) {
      if (report.ends_with("/end")) ends += (ends.empty() ? "" : " ") + report;
    }
    EXPECT_EQ(ends, c.ends) << c.name;
    // A manager that goes on serves the next run as usual, with no end left over from the last.
    if (manager) {
      row->setUpFlag(2);
      manager->setLocalList({row});
      manager->touchTaskWithBatchBuildingId("31");
      ASSERT_EQ(runs.size(), 2u) << c.name;
      EXPECT_TRUE(manager->isDataSyncing()) << c.name;
      manager->clear();
    }
    EXPECT_EQ(debug.drops, 0) << c.name;
  }
}

#endif  // NDEBUG
