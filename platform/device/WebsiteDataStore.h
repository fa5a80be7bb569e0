#pragma once
// Where web views keep what pages leave behind (caches, cookies, page storage), one record per
// host with the kinds of data it holds and when each was last written. Web views use the default
// store unless their configuration names another. Removing data by kind and date empties what
// matches at once; the completion follows on the main queue. Main thread; the default store is
// reset with the process.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace os {

inline constexpr const char* kWebsiteDataTypeDiskCache = "diskCache";
inline constexpr const char* kWebsiteDataTypeMemoryCache = "memoryCache";
inline constexpr const char* kWebsiteDataTypeCookies = "cookies";
inline constexpr const char* kWebsiteDataTypeLocalStorage = "localStorage";
inline constexpr const char* kWebsiteDataTypeSessionStorage = "sessionStorage";
inline constexpr const char* kWebsiteDataTypeIndexedDBDatabases = "indexedDBDatabases";

struct WebsiteDataRecord {
  std::string displayName;  // the host
  std::set<std::string> dataTypes;
  bool operator==(const WebsiteDataRecord&) const = default;
};

class WebsiteDataStore final {
 public:
  static std::shared_ptr<WebsiteDataStore> defaultDataStore();
  static std::set<std::string> allWebsiteDataTypes();

  // Records that a page of `host` wrote these kinds of data now.
  void recordData(const std::string& host, const std::set<std::string>& dataTypes);
  // The records by host name, each with the kinds of data it holds.
  std::vector<WebsiteDataRecord> records() const;

  void fetchDataRecordsOfTypes(
      const std::set<std::string>& dataTypes,
      std::function<void(const std::vector<WebsiteDataRecord>&)> completion);
  // Removes the data of these kinds written at `modifiedSince` (seconds since 1970) or later.
  void removeDataOfTypes(const std::set<std::string>& dataTypes, double modifiedSince,
                         std::function<void()> completion = nullptr);

 private:
  // Host -> kind -> when it was last written.
  std::map<std::string, std::map<std::string, double>> data_;
};

}  // namespace os
