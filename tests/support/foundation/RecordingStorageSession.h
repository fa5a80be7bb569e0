/*
 * SetUp sends the toast hook into one list, and recorder() makes a callback that fills the other.
 * One mutex guards both lists and readers get copies, so a test can look at them while another
 * thread is still adding.
 */
#pragma once
// An object-storage session (ObjectStorageSession) that records the toasts shown and the
// (finished, progress) reports of whatever it is testing; any thread may record.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/hooks/PLUIServices.h"
#include "tests/support/foundation/ObjectStorageSession.h"

class RecordingStorageSession : public ObjectStorageSession {
 protected:
  using Report = std::pair<bool, std::uint64_t>;
  using Reports = std::vector<Report>;

  void SetUp() override {
    ObjectStorageSession::SetUp();
    PLUIServices::install(
        [this](const std::string& text) {
          std::lock_guard<std::mutex> lock(mutex_);
          toasts_.push_back(text);
        },
        {});
  }

  std::function<void(bool finished, std::uint64_t progress)> recorder() {
    // The callback holds a plain pointer to the fixture, so whoever keeps it must not call it
    // after the fixture is gone.
    return [this](bool finished, std::uint64_t progress) {
      std::lock_guard<std::mutex> lock(mutex_);
      reports_.emplace_back(finished, progress);
    };
  }
  Reports reports() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
  }
  std::vector<std::string> toasts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return toasts_;
  }
  void clearRecords() {
    // One lock covers both lists, so no record can slip in between the two clears.
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.clear();
    toasts_.clear();
  }

  std::mutex mutex_;
  Reports reports_;
  std::vector<std::string> toasts_;
};
