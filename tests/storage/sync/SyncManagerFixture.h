#pragma once
// Sync managers over stand-in tasks: every task a manager creates is logged as a Run whose
// callback the test calls to make the task's reports. Toasts, screen reports and the problem-list
// notification are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "storage/sync/PLMaterialUploadTask.h"
#include "storage/sync/PLRXInfoListDSManager.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUIInfoListDSManager.h"
#include "storage/sync/PLUploadTask.h"
#include "tests/support/platform/TestFixture.h"

// One task a manager created: what it is, how it was started, and its callback.
struct StubRun {
  std::string task;   // "download", "refresh", "upload", "material"
  std::string start;  // the start operation the manager used
  std::string id;     // the row's id
  PLSyncTaskResult result;
  PLUploadTaskResult uploadResult;
  PLMaterialUploadTaskResult materialResult;
  int clears = 0;

  // How the manager started the task.
  void begin(const char* how, std::string rowId, PLSyncTaskResult r) {
    start = how;
    id = std::move(rowId);
    result = std::move(r);
  }
  void begin(const char* how, std::string rowId, PLUploadTaskResult r) {
    start = how;
    id = std::move(rowId);
    uploadResult = std::move(r);
  }
  void begin(const char* how, std::string rowId, PLMaterialUploadTaskResult r) {
    start = how;
    id = std::move(rowId);
    materialResult = std::move(r);
  }

  void report(bool finished, std::uint64_t progress) { result(finished, progress); }
  void upload(bool finished, std::uint64_t progress, PLUploadStep step = PLUploadStep::Rows) {
    uploadResult(finished, progress, step);
  }
  void material(bool finished, std::int64_t done, std::int64_t total, double fraction) {
    materialResult(finished, done, total, fraction);
  }
};
using StubRunPtr = std::shared_ptr<StubRun>;

inline std::string idOf(const std::optional<std::string>& id) {
  return id.value_or("");
}

class StubDownLoadTask final : public PLDownLoadTask {
 public:
  explicit StubDownLoadTask(StubRunPtr run) : run_(std::move(run)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startTask", idOf(m->batchBuildingId), std::move(r));
  }
  void startTask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startTask", idOf(m->batchBuildingId), std::move(r));
  }
  void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startUITask", idOf(m->batchID), std::move(r));
  }
  void clear() override { ++run_->clears; }

 private:
  StubRunPtr run_;
};

class StubRefreshTask final : public PLRefreshTask {
 public:
  explicit StubRefreshTask(StubRunPtr run) : run_(std::move(run)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startTask", idOf(m->batchBuildingId), std::move(r));
  }
  void startUItask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startUItask", idOf(m->batchID), std::move(r));
  }
  void startRXtask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLSyncTaskResult r) override {
    run_->begin("startRXtask", idOf(m->batchBuildingId), std::move(r));
  }
  void clear() override { ++run_->clears; }

 private:
  StubRunPtr run_;
};

class StubUploadTask final : public PLUploadTask {
 public:
  explicit StubUploadTask(StubRunPtr run) : run_(std::move(run)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLUploadTaskResult r) override {
    run_->begin("startTask", idOf(m->batchBuildingId), std::move(r));
  }
  void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& m, PLUploadTaskResult r) override {
    run_->begin("startUITask", idOf(m->batchID), std::move(r));
  }
  void startRXTask(const std::shared_ptr<PLRXBaseInfoModel>& m, PLUploadTaskResult r) override {
    run_->begin("startRXTask", idOf(m->batchBuildingId), std::move(r));
  }
  void clear() override { ++run_->clears; }

 private:
  StubRunPtr run_;
};

class StubMaterialUploadTask final : public PLMaterialUploadTask {
 public:
  explicit StubMaterialUploadTask(StubRunPtr run) : run_(std::move(run)) {}
  void startTask(const std::shared_ptr<PLBaseInfoModel>& m, PLMaterialUploadTaskResult r) override {
    run_->begin("startTask", idOf(m->batchBuildingId), std::move(r));
  }
  void clear() override { ++run_->clears; }

 private:
  StubRunPtr run_;
};

class SyncManagerTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
    PLUIServices::install([this](const std::string& text) { toasts.push_back(text); }, {});
    auto& makers = PLSyncTaskMakers::shared();
    makers.download = [this] { return std::make_shared<StubDownLoadTask>(newRun("download")); };
    makers.refresh = [this] { return std::make_shared<StubRefreshTask>(newRun("refresh")); };
    makers.upload = [this] { return std::make_shared<StubUploadTask>(newRun("upload")); };
    makers.materialUpload = [this] {
      return std::make_shared<StubMaterialUploadTask>(newRun("material"));
    };
    problemListBag_.observe(kPLUIProblemListNotification,
                            [this](const os::Notification&) { ++problemListPosts; });
  }
  void TearDown() override {
    problemListBag_.removeAll();
    TestFixture::TearDown();
  }

  StubRunPtr newRun(const std::string& task) {
    auto run = std::make_shared<StubRun>();
    run->task = task;
    runs.push_back(run);
    return run;
  }
  StubRunPtr last() const { return runs.empty() ? nullptr : runs.back(); }

  // House manager over the real list table, reporting "type/progress/id" (and "/end").
  std::shared_ptr<PLInfoListDSManager> houseManager() {
    auto manager = PLInfoListDSManager::model();
    manager->setControl(PLInfoListControl::modelControl());
    manager->setInfoListChangedCallback(
        [this](std::int64_t type, std::uint64_t progress, const std::string& id, bool finished) {
          reports.push_back(os::format("%lld/%llu/%s%s", static_cast<long long>(type),
                                       static_cast<unsigned long long>(progress), id.c_str(),
                                       finished ? "/end" : ""));
        });
    return manager;
  }
  template <typename Manager>
  void recordPlainReports(Manager& manager) {
    manager.setInfoListChangedCallback(
        [this](std::uint64_t progress, const std::string& id, bool finished) {
          reports.push_back(os::format("%llu/%s%s", static_cast<unsigned long long>(progress),
                                       id.c_str(), finished ? "/end" : ""));
        });
  }

  static std::shared_ptr<PLBaseInfoModel> houseRow(const std::string& id, std::int64_t flag,
                                                   std::int64_t remote = 0) {
    auto row = std::make_shared<PLBaseInfoModel>();
    row->batchBuildingId = id;
    row->batchId = 7;
    row->building = 1;
    row->recordType = 1;
    row->isRemoteInspection = remote;
    row->setUpFlag(flag);
    return row;
  }

  // Stores the rows in the list table, as the screen does before it hands them over.
  static PLInfoListDSManager::Rows listed(PLInfoListDSManager::Rows rows) {
    auto control = PLInfoListControl::modelControl();
    for (const auto& row : rows) {
      EXPECT_TRUE(control->updateObjByBatchBuildingId(row, kPLInfoListTable));
    }
    return rows;
  }
  // The stored list row with that id, or none.
  static std::shared_ptr<PLBaseInfoModel> storedRow(const std::string& id) {
    std::shared_ptr<PLBaseInfoModel> found;
    PLInfoListControl::modelControl()->queryFromDB([&](const PLInfoListControl::Rows& rows) {
      for (const auto& row : rows) {
        if (row->batchBuildingId == id) found = row;
      }
    });
    return found;
  }
  // The stored flag of the row (-1 without a row), and whether the manager stamped it.
  static std::int64_t stored(const std::string& id) {
    const auto row = storedRow(id);
    return row ? row->upFlag() : -1;
  }
  static bool stamped(const std::string& id) {
    const auto row = storedRow(id);
    return row && row->last_modified_time > 0;
  }

  std::vector<StubRunPtr> runs;
  std::vector<std::string> toasts;
  std::vector<std::string> reports;
  int problemListPosts = 0;

 private:
  std::string root_;
  os::ObserverBag problemListBag_;
};
