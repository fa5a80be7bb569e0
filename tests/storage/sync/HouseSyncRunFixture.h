#pragma once
// The house sync manager over its real tasks, against the fake back-end and the fake
// object-storage server: the end of every run is recorded with the toasts shown until then and
// the manager's progress, and one step of a run can be made to fail.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "storage/sync/PLRefreshTask.h"
#include "tests/storage/sync/SyncTaskFixture.h"
#include "tests/support/platform/Quiet.h"

// A real refresh task on a device whose storage is full once the task has opened its batch.
class FullStorageRefreshTask final : public PLRefreshTask {
 public:
  void startTask(const std::shared_ptr<PLBaseInfoModel>& model, PLSyncTaskResult result) override {
    PLRefreshTask::startTask(model, std::move(result));
    if (dataControl() && dataControl()->dbm()) fillStorage(*dataControl()->dbm());
  }
};

class HouseSyncRunTest : public SyncTaskTest {
 protected:
  // How a step fails: the back-end answers an error status, refuses the connection (every
  // request, until heal()), drops the connection mid-body, never answers (timed out on the
  // virtual clock by runAll), answers a result that is not a dictionary, or confirms reception 1
  // and not 2 (Partial); an object-storage request answers 500 (Storage) or never (StorageTimeOut,
  // the client gives up after its time-out); or the device's storage fills up while the next
  // refresh merges, so the merge is rolled back and answers NO (StorageFull).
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
  // A step that fails.
  struct Injection {
    Fault fault;
    std::string at;  // back-end path, or object key for Storage and StorageTimeOut
  };

  void SetUp() override {
    SyncTaskTest::SetUp();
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

  // Starts the next case of a table: a fresh pair of batch ids ("aN", the one that fails, and
  // "bN", waiting behind it), an empty list and no object-storage token.
  std::pair<std::string, std::string> nextCase() {
    PLSingleton::shareInstance().setOssToken(nullptr);
    rows_.clear();
    const std::string n = std::to_string(cases_++);
    return {"a" + n, "b" + n};
  }

  // A list row of batch `id` in building 1, not yet listed.
  static std::shared_ptr<PLBaseInfoModel> batchRow(const std::string& id, std::int64_t flag,
                                                   std::int64_t batchId = 7) {
    auto row = PLBaseInfoModel::model();
    row->batchBuildingId = id;
    row->dbUrl = "db/" + id + ".db";
    row->batchId = batchId;
    row->building = 1;
    row->recordType = 1;
    row->setUpFlag(flag);
    return row;
  }
  // Stores the row in the list table and hands the manager the list with it.
  void listRow(const std::shared_ptr<PLBaseInfoModel>& row) {
    EXPECT_TRUE(
        PLInfoListControl::modelControl()->updateObjByBatchBuildingId(row, kPLInfoListTable));
    rows_.push_back(row);
    manager_->setLocalList(rows_);
  }
  std::shared_ptr<PLBaseInfoModel> addRow(const std::string& id, std::int64_t flag,
                                          std::int64_t batchId = 7) {
    auto row = batchRow(id, flag, batchId);
    listRow(row);
    return row;
  }

  void inject(const Injection& step) {
    switch (step.fault) {
      case Fault::Status:
        backend.replyOnce(step.at, answer(R"({"message":"down"})", 500));
        break;
      case Fault::Refused:
        PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
        break;
      case Fault::Lost: {
        FakeBackend::Reply drop;
        drop.drop = true;
        backend.replyOnce(step.at, drop);
        break;
      }
      case Fault::TimeOut: {
        FakeBackend::Reply hang;
        hang.hang = true;
        backend.replyOnce(step.at, hang);
        break;
      }
      case Fault::NotDictionary:
        backend.replyOnce(step.at, answer(R"({"success":1,"result":[1,2]})"));
        break;
      case Fault::Storage:
        server.failKey(step.at, 500);
        break;
      case Fault::StorageTimeOut:
        server.holdKey(step.at);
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
        backend.replyOnce(step.at, answer(R"({"success":1,"result":{"hi_reception_record":[
            {"id":1,"resultCode":1}]}})"));
        break;
    }
  }
  void heal() {
    server.clearFaults();
    PLSyncTaskMakers::shared().refresh = nullptr;
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
  }

  // Queues the ids and pumps until each has ended; the request `step` leaves without an answer
  // is timed out on the virtual clock (the back-end's time-out is 60 s, object storage's 100 s).
  void runAll(const std::vector<std::string>& ids, const Injection* step = nullptr) {
    clearEnds();
    const Fault fault = step ? step->fault : Fault::Status;
    const std::size_t sent = fault == Fault::TimeOut ? backend.requests(step->at).size() : 0;
    for (const auto& id : ids) manager_->touchTaskWithBatchBuildingId(id);
    if (fault == Fault::TimeOut) {
      waitFor([&] { return backend.requests(step->at).size() > sent; });
      os::Clock::advance(61);
    }
    if (fault == Fault::StorageTimeOut) {
      waitFor([&] { return server.waitingCount() > 0; });
      os::Clock::advance(101);
    }
    waitFor([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return ended_.size() >= ids.size();
    });
    // A second end report would have come by now.
    ASSERT_TRUE(waitUntilQuiet());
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
  // The stored list row's upload flag, -1 without a row.
  static std::int64_t storedFlag(const std::string& id) {
    std::int64_t flag = -1;
    PLInfoListControl::modelControl()->queryFromDB([&](const PLInfoListControl::Rows& rows) {
      for (const auto& row : rows) {
        if (row->batchBuildingId == id) flag = row->upFlag();
      }
    });
    return flag;
  }

  std::shared_ptr<PLInfoListDSManager> manager_;
  PLInfoListDSManager::Rows rows_;
  std::vector<std::string> ended_;
  std::map<std::string, std::vector<std::string>> toastsAtEnd_;
  std::map<std::string, std::uint64_t> progressAtEnd_;

 private:
  int cases_ = 0;
};
