#pragma once
// Short lists of recently used texts, one per user-defaults key of the standard store, newest
// first. The lists belong to the device, not to the signed-in user. Every write stores the list
// and writes the store out at once.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class PLHistoryManager final {
 public:
  PLHistoryManager() = delete;

  // Puts `text` first: a non-empty text already listed is moved (every copy removed first); an
  // empty one is always added. A list then longer than `maxNumber` loses the entry at
  // `maxNumber`, one entry per save.
  static void saveHistoryString(const std::string& text, const std::string& key,
                                std::size_t maxNumber);
  // The stored list; nothing when nothing was ever stored under `key`.
  static std::optional<std::vector<std::string>> readHistoryListForKey(const std::string& key);
  // Stores an empty list under `key`.
  static void deleteHistoryListForKey(const std::string& key);
  // Removes every entry equal to `text`.
  static void deleteHistoryString(const std::string& text, const std::string& key);
};
