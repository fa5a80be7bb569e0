#include "foundation/session/PLHistorySearchFileManager.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/PropertyList.h"

namespace {

bool replaceHistory(const os::Value& content, int64_t type, const std::string& userId) {
  if (!PLHistorySearchFileManager::deleteAllHistorySearchDataWithSearchType(type, userId))
    return false;
  std::string path = PLHistorySearchFileManager::filePath(type, userId);
  if (!PLCreateDirectory(os::fs::parent(path))) return false;
  return os::plist::writeFile(path, content);
}

std::optional<os::Value> readHistory(int64_t type, const std::string& userId) {
  return os::plist::readFile(PLHistorySearchFileManager::filePath(type, userId));
}

}  // namespace

std::string PLHistorySearchFileManager::filePath(int64_t type, const std::string& userId) {
  return os::fs::join(PLDocumentsPath(),
                      os::format("%@/SearchFile/%lld.plist", PLAccountFolderName(userId),
                                 static_cast<long long>(type)));
}

bool PLHistorySearchFileManager::writeHistorySearchData(const os::Value& array, int64_t type,
                                                        const std::string& userId) {
  if (!array.is_array()) return false;
  return replaceHistory(array, type, userId);
}

bool PLHistorySearchFileManager::writeHistoryDictionaryData(const os::Value& dictionary,
                                                            int64_t type,
                                                            const std::string& userId) {
  if (!dictionary.is_object()) return false;
  return replaceHistory(dictionary, type, userId);
}

std::optional<os::Value> PLHistorySearchFileManager::readHistorySearchDataWithSearchType(
    int64_t type, const std::string& userId) {
  auto stored = readHistory(type, userId);
  if (!stored || !stored->is_array()) return std::nullopt;
  return stored;
}

std::optional<os::Value> PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(
    int64_t type, const std::string& userId) {
  auto stored = readHistory(type, userId);
  if (!stored || !stored->is_object()) return std::nullopt;
  return stored;
}

bool PLHistorySearchFileManager::deleteAllHistorySearchDataWithSearchType(
    int64_t type, const std::string& userId) {
  std::string path = filePath(type, userId);
  if (!os::fs::exists(path)) return true;
  return os::fs::removeItem(path);
}
