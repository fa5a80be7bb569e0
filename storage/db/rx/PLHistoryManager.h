#pragma once
// Short lists of recently used texts, one per user-defaults key of the standard store.
#include <string>

class PLHistoryManager final {
 public:
  PLHistoryManager() = delete;

  // Stores an empty list under `key` and writes the store out.
  static void deleteHistoryListForKey(const std::string& key);
};
