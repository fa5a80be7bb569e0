#include "foundation/net/PLRequestStatusSaveHandle.h"

#include <mutex>

#include "platform/os/FileSystem.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"

namespace {

constexpr size_t kKeptRequests = 10;

std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

bool writeLog(const os::Value& log) {
  return os::plist::writeFile(PLRequestStatusSaveHandle::filePath(), log);
}

}  // namespace

std::string PLRequestStatusSaveHandle::filePath() {
  return os::fs::join(os::Sandbox::documents(), "requestId/status/requestIdTime.text");
}

std::optional<os::Value> PLRequestStatusSaveHandle::plReadReqeustIdStatus() {
  auto stored = os::plist::readFile(filePath());
  if (!stored || !stored->is_array()) return std::nullopt;
  return stored;
}

os::Value PLRequestStatusSaveHandle::getPLNetworkingStatusReqIdAddress() {
  auto stored = plReadReqeustIdStatus();
  return stored ? *stored : os::Value::array();
}

void PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(const std::string& url,
                                                            const std::string& requestId,
                                                            const std::string& time) {
  std::lock_guard<std::mutex> lock(logMutex());
  os::Value log = getPLNetworkingStatusReqIdAddress();
  while (log.size() >= kKeptRequests) log.erase(log.size() - 1);
  log.insert(log.begin(), os::Value{{"url", url}, {"Id", requestId}, {"time", time}});
  writeLog(log);
}

void PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(const std::string& requestId,
                                                            const std::string& endTime) {
  std::lock_guard<std::mutex> lock(logMutex());
  os::Value log = getPLNetworkingStatusReqIdAddress();
  for (auto& entry : log) {
    if (entry.is_object() && os::stringValue(os::member(entry, "Id")) == requestId) {
      entry["timeEnd"] = endTime;
      writeLog(log);
      return;
    }
  }
}
