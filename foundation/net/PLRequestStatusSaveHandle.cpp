#include "foundation/net/PLRequestStatusSaveHandle.h"

#include <mutex>

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"

namespace {

constexpr size_t kKeptRequests = 10;

// The log of this process. Every change is made and written to the file under one lock before the
// caller goes on, so the file holds a request's entry by the time its completion runs and a crash
// loses nothing. The file is read once; after that this copy is what it holds, as only this process
// writes it. Dropped by a process reset, so a relaunch reads the file again.
class TimingLog final {
 public:
  // `change` edits the log and answers whether it changed anything.
  template <typename Change>
  void change(Change&& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
    if (!change(log_) || !log_) return;
    // Written without the read-back check of os::plist::writeFile: it would double the cost of
    // every request, and the log holds only the request layer's own texts (repaired like every
    // property-list text) and is rewritten at the next request anyway.
    os::fs::writeFileAtomically(path_, os::plist::toXML(*log_));
  }

  std::optional<os::Value> read() {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
    return log_;
  }

 private:
  void load() {
    if (loaded_) return;
    loaded_ = true;
    path_ = PLRequestStatusSaveHandle::filePath();
    auto stored = os::plist::readFile(path_);
    if (stored && stored->is_array()) log_ = std::move(*stored);
  }

  std::mutex mutex_;
  bool loaded_ = false;
  std::string path_;
  std::optional<os::Value> log_;  // nullopt: no log yet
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
