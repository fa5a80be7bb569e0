#include "foundation/net/PLRequestStatusSaveHandle.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"

namespace {

constexpr size_t kKeptRequests = 10;
// How long a queued write waits for more changes to take along: requests come in bursts, and each
// rewrite of the file (a rename over the old one) costs far more than a request.
constexpr std::chrono::milliseconds kGatherChanges{100};

// The log of this process. Dropped by a process reset, after its last write has landed, so a
// relaunch reads it back from the file.
class TimingLog final {
 public:
  TimingLog() : writer_(os::DispatchQueue::serial("plRequestStatusSaveQueue")) {}
  ~TimingLog() { waitForSave(); }

  // `change` edits the log and answers whether it changed anything.
  template <typename Change>
  void change(Change&& change) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      load();
      if (!change(log_)) return;
      if (writeQueued_) return;  // the queued write takes this change along
      writeQueued_ = true;
    }
    // Outside the lock: an inline queue runs the write at once.
    writer_->async([this] { save(); });
  }

  std::optional<os::Value> read() {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
    return log_;
  }

  void waitForSave() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++waiting_;
    }
    hurry_.notify_all();  // a write gathering changes goes at once
    writer_->drain();
    std::lock_guard<std::mutex> lock(mutex_);
    --waiting_;
  }

 private:
  void load() {
    if (loaded_) return;
    loaded_ = true;
    path_ = PLRequestStatusSaveHandle::filePath();
    auto stored = os::plist::readFile(path_);
    if (stored && stored->is_array()) log_ = std::move(*stored);
  }

  // On the writer queue: the newest log once the changes of a short while have come in.
  void save() {
    os::Value snapshot;
    std::string path;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // An inline queue runs this on the changing thread, which must not wait.
      if (!os::DispatchQueue::isInline())
        hurry_.wait_for(lock, kGatherChanges, [&] { return waiting_ > 0; });
      writeQueued_ = false;
      if (!log_) return;
      snapshot = *log_;
      path = path_;
    }
    os::plist::writeFile(path, snapshot);
  }

  std::mutex mutex_;
  bool loaded_ = false;
  std::string path_;
  std::optional<os::Value> log_;  // nullopt: no log yet
  bool writeQueued_ = false;
  int waiting_ = 0;  // callers of waitForSave()
  std::condition_variable hurry_;
  std::shared_ptr<os::DispatchQueue> writer_;
};

TimingLog& timingLog() {
  return os::Singleton<TimingLog>::get();
}

}  // namespace

std::string PLRequestStatusSaveHandle::filePath() {
  return os::fs::join(os::Sandbox::documents(), "requestId/status/requestIdTime.text");
}

std::optional<os::Value> PLRequestStatusSaveHandle::plReadReqeustIdStatus() {
  return timingLog().read();
}

os::Value PLRequestStatusSaveHandle::getPLNetworkingStatusReqIdAddress() {
  auto log = plReadReqeustIdStatus();
  return log ? std::move(*log) : os::Value::array();
}

void PLRequestStatusSaveHandle::waitForSavedFile() {
  timingLog().waitForSave();
}

void PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(const std::string& url,
                                                            const std::string& requestId,
                                                            const std::string& time) {
  timingLog().change([&](std::optional<os::Value>& log) {
    if (!log) log = os::Value::array();
    while (log->size() >= kKeptRequests) log->erase(log->size() - 1);
    log->insert(log->begin(), os::Value{{"url", url}, {"Id", requestId}, {"time", time}});
    return true;
  });
}

void PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(const std::string& requestId,
                                                            const std::string& endTime) {
  timingLog().change([&](std::optional<os::Value>& log) {
    if (!log) return false;
    for (auto& entry : *log) {
      if (entry.is_object() && os::stringValue(os::member(entry, "Id")) == requestId) {
        entry["timeEnd"] = endTime;
        return true;
      }
    }
    return false;
  });
}
