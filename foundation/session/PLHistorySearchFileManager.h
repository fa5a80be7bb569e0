#pragma once
// Per-user lists and dictionaries kept as property-list files: the search words and recent
// choices of the search screens and choosers, and cached server answers shown before the network
// replies. A history of type T for user U lies at "<Documents>/<U>/SearchFile/<T>.plist", inside
// the user's own folder, so removing the user's files removes it too. The user id becomes its
// folder name by PLAccountFolderName. Content is written as given: order, duplicates and limits
// are the callers' business. Any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/Value.h"

class PLHistorySearchFileManager final {
 public:
  PLHistorySearchFileManager() = delete;

  // Replaces the history with `array`, creating the folders. NO when it is not an array, an old
  // file cannot be deleted or the write fails.
  static bool writeHistorySearchData(const os::Value& array, int64_t type,
                                     const std::string& userId);
  // The same for a dictionary.
  static bool writeHistoryDictionaryData(const os::Value& dictionary, int64_t type,
                                         const std::string& userId);
  // The stored array; nullopt when there is no file or it holds no array.
  static std::optional<os::Value> readHistorySearchDataWithSearchType(int64_t type,
                                                                      const std::string& userId);
  // The stored dictionary; nullopt when there is no file or it holds no dictionary.
  static std::optional<os::Value> readHistoryDictionaryDataWithSearchType(
      int64_t type, const std::string& userId);
  // Deletes the history; YES unless a file was there and could not be deleted.
  static bool deleteAllHistorySearchDataWithSearchType(int64_t type, const std::string& userId);

  static std::string filePath(int64_t type, const std::string& userId);
};
