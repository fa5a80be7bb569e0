#pragma once
// The house sync manager over its real tasks, against the fake back-end and the fake
// object-storage server: the end of every run is recorded with the toasts shown until then, and
// one step of a run can be made to fail.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "tests/storage/sync/SyncTaskFixture.h"

class HouseSyncRunTest : public SyncTaskTest {
 protected:
  // How a step fails: the back-end answers an error status, refuses the connection (every
  // request, until heal()), drops the connection mid-body, never answers (timed out on the
  // virtual clock by runAll), or answers a result that is not a dictionary; or the
  // object-storage server answers 500 for a key.
  enum class Fault { Status, Refused, Lost, TimeOut, NotDictionary, Storage };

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

  // Stores the row in the list table and hands the manager the list with it.
  void listRow(const std::shared_ptr<PLBaseInfoModel>& row) {
    EXPECT_TRUE(
        PLInfoListControl::modelControl()->updateObjByBatchBuildingId(row, kPLInfoListTable));
    rows_.push_back(row);
    manager_->setLocalList(rows_);
  }

  // `at`: a back-end path, or an object key for Fault::Storage.
  void inject(Fault fault, const std::string& at) {
    switch (fault) {
      case Fault::Status:
        backend.replyOnce(at, answer(R"({"message":"down"})", 500));
        break;
      case Fault::Refused:
        PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
        break;
      case Fault::Lost: {
        FakeBackend::Reply drop;
        drop.drop = true;
        backend.replyOnce(at, drop);
        break;
      }
      case Fault::TimeOut: {
        FakeBackend::Reply hang;
        hang.hang = true;
        backend.replyOnce(at, hang);
        break;
      }
      case Fault::NotDictionary:
        backend.replyOnce(at, answer(R"({"success":1,"result":[1,2]})"));
        break;
      case Fault::Storage:
        server.failKey(at, 500);
        break;
    }
  }
  void heal() {
    server.clearFaults();
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
  }

  // Queues the ids and pumps until each has ended; a request of `hanging` that never answers is
  // timed out on the virtual clock.
  void runAll(const std::vector<std::string>& ids, const std::string& hanging = "") {
    clearEnds();
    const std::size_t sent = hanging.empty() ? 0 : backend.requests(hanging).size();
    for (const auto& id : ids) manager_->touchTaskWithBatchBuildingId(id);
    if (!hanging.empty()) {
      waitFor([&] { return backend.requests(hanging).size() > sent; });
      os::Clock::advance(61);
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
};
