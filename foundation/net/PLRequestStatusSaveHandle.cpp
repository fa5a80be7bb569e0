#include "foundation/net/PLRequestStatusSaveHandle.h"

#include <cstring>
#include <mutex>
#include <vector>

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
//
// Every request changes the log twice and each change rewrites the whole file, so each entry's
// property-list text is kept beside it: a change turns only the entry it touched into text, and the
// file is those texts between the document's head and tail. That gives the same bytes as writing
// the whole array at once, as the writer gives an array's element the same text wherever it stands.
class TimingLog final {
 public:
  void start(const std::string& url, const std::string& requestId, const std::string& time) {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
    if (!log_) log_ = os::Value::array();
    while (log_->size() >= kKeptRequests) {
      log_->erase(log_->size() - 1);
      texts_.pop_back();
    }
    log_->insert(log_->begin(), os::Value{{"url", url}, {"Id", requestId}, {"time", time}});
    texts_.insert(texts_.begin(), elementText(log_->front()));
    write();
  }

  void end(const std::string& requestId, const std::string& endTime) {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
    if (!log_) return;
    for (size_t i = 0; i < log_->size(); ++i) {
      os::Value& entry = (*log_)[i];
      if (!entry.is_object() || os::stringValue(os::member(entry, "Id")) != requestId) continue;
      entry["timeEnd"] = endTime;
      texts_[i] = elementText(entry);
      write();
      return;
    }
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
    if (!stored || !stored->is_array()) return;
    log_ = std::move(*stored);
    for (const auto& entry : *log_) texts_.push_back(elementText(entry));
  }

  // The text the writer gives `entry` as an element of an array: what stands between the array's
  // tags when it is the only element. Notes the document's head and tail on the way.
  std::string elementText(const os::Value& entry) {
    const std::string whole = os::plist::toXML(os::Value::array({entry}));
    const auto open = whole.find(kArrayOpen);
    const auto close = whole.rfind(kArrayClose);
    if (open == std::string::npos || close == std::string::npos || close < open) {
      framed_ = false;  // not the text expected: every write then writes the whole array
      return {};
    }
    const auto from = open + std::strlen(kArrayOpen);
    if (head_.empty()) {
      head_ = whole.substr(0, from);
      tail_ = whole.substr(close);
    }
    return whole.substr(from, close - from);
  }

  // Written without the read-back check of os::plist::writeFile: it would double the cost of
  // every request, and the log holds only the request layer's own texts (repaired like every
  // property-list text) and is rewritten at the next request anyway.
  void write() {
    if (!framed_ || log_->empty() || texts_.size() != log_->size()) {
      os::fs::writeFileAtomically(path_, os::plist::toXML(*log_));
      return;
    }
    std::string bytes = head_;
    for (const auto& text : texts_) bytes += text;
    bytes += tail_;
    os::fs::writeFileAtomically(path_, bytes);
  }

  static constexpr const char* kArrayOpen = "<array>\n";
  static constexpr const char* kArrayClose = "</array>";

  std::mutex mutex_;
  bool loaded_ = false;
  std::string path_;
  std::optional<os::Value> log_;    // nullopt: no log yet
  std::vector<std::string> texts_;  // the element text of each entry of log_, in its order
  bool framed_ = true;
  std::string head_;  // the document up to the array's first element
  std::string tail_;  // the document from the array's closing tag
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
  timingLog().start(url, requestId, time);
}

void PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(const std::string& requestId,
                                                            const std::string& endTime) {
  timingLog().end(requestId, endTime);
}
