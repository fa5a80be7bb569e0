/*
 * Keeps, per host, the kinds of data written there and the time of each write, and lets callers
 * list, filter and delete them. Recording and removal both change the one map, and both keep it
 * free of hosts without any kind, so each listed record names at least one. The work is done
 * during the call; completions are queued to run later.
 */
#include "platform/device/WebsiteDataStore.h"

#include <iterator>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

// The singleton owns this holder and callers share the pointer inside it, so a store already
// handed out outlives a reset of the holder.
struct DefaultStore {
  std::shared_ptr<WebsiteDataStore> store = std::make_shared<WebsiteDataStore>();
};

}  // namespace

std::shared_ptr<WebsiteDataStore> WebsiteDataStore::defaultDataStore() {
  return Singleton<DefaultStore>::get().store;
}

std::set<std::string> WebsiteDataStore::allWebsiteDataTypes() {
  return {kWebsiteDataTypeDiskCache,      kWebsiteDataTypeMemoryCache,
          kWebsiteDataTypeCookies,        kWebsiteDataTypeLocalStorage,
          kWebsiteDataTypeSessionStorage, kWebsiteDataTypeIndexedDBDatabases};
}

void WebsiteDataStore::recordData(const std::string& host, const std::set<std::string>& dataTypes) {
  OS_ASSERT_MAIN_THREAD();
  // Leaves before data_[host] below, which would otherwise insert a host with no kinds.
  if (dataTypes.empty()) return;
  auto& kinds = data_[host];
  for (const auto& type : dataTypes) kinds[type] = Clock::now();
}

std::vector<WebsiteDataRecord> WebsiteDataStore::records() const {
  OS_ASSERT_MAIN_THREAD();
  std::vector<WebsiteDataRecord> out;
  for (const auto& [host, kinds] : data_) {
    WebsiteDataRecord record{host, {}};
    for (const auto& [type, modified] : kinds) record.dataTypes.insert(type);
    out.push_back(std::move(record));
  }
  return out;
}

void WebsiteDataStore::fetchDataRecordsOfTypes(
    const std::set<std::string>& dataTypes,
    std::function<void(const std::vector<WebsiteDataRecord>&)> completion) {
  OS_ASSERT_MAIN_THREAD();
  std::vector<WebsiteDataRecord> out;
  // Each record is a copy, so narrowing its kinds leaves the stored data alone. A host holding
  // cookies and diskCache, asked for cookies, is reported with cookies only; a host with no
  // requested kind is left out.
  for (auto record : records()) {
    std::erase_if(record.dataTypes, [&](const std::string& t) { return !dataTypes.count(t); });
    if (!record.dataTypes.empty()) out.push_back(std::move(record));
  }
  // The result moves into the queued task, so changes made before it runs do not show in it.
  if (completion)
    MainQueue::async(
        [completion = std::move(completion), out = std::move(out)] { completion(out); });
}

void WebsiteDataStore::removeDataOfTypes(const std::set<std::string>& dataTypes,
                                         double modifiedSince, std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  for (auto host = data_.begin(); host != data_.end();) {
    // The bound is inclusive: with modifiedSince 100, a kind written at 100 goes and one written
    // at 90 stays.
    std::erase_if(host->second, [&](const auto& kind) {
      return dataTypes.count(kind.first) && kind.second >= modifiedSince;
    });
    // Erasing invalidates the iterator to that host, so the loop goes on from the one erase
    // returns.
    host = host->second.empty() ? data_.erase(host) : std::next(host);
  }
  if (completion) MainQueue::async(std::move(completion));
}

}  // namespace os
