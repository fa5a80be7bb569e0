#include "storage/db/rx/PLHistoryManager.h"

#include <algorithm>

#include "platform/os/UserDefaults.h"

namespace {

std::vector<std::string> stored(const std::string& key) {
  std::vector<std::string> list;
  const os::Value value = os::UserDefaults::standard().objectForKey(key);
  if (!value.is_array()) return list;
  for (const auto& entry : value)
    if (entry.is_string()) list.push_back(entry.get<std::string>());
  return list;
}

void store(const std::string& key, const std::vector<std::string>& list) {
  os::Value array = os::Value::array();
  for (const auto& entry : list) array.push_back(entry);
  auto& defaults = os::UserDefaults::standard();
  defaults.setObject(key, array);
  defaults.synchronize();
}

}  // namespace

void PLHistoryManager::saveHistoryString(const std::string& text, const std::string& key,
                                         std::size_t maxNumber) {
  std::vector<std::string> list = stored(key);
  if (!text.empty()) std::erase(list, text);
  list.insert(list.begin(), text);
  if (list.size() > maxNumber) list.erase(list.begin() + static_cast<std::ptrdiff_t>(maxNumber));
  store(key, list);
}

std::optional<std::vector<std::string>> PLHistoryManager::readHistoryListForKey(
    const std::string& key) {
  if (os::UserDefaults::standard().objectForKey(key).is_null()) return std::nullopt;
  return stored(key);
}

void PLHistoryManager::deleteHistoryListForKey(const std::string& key) {
  store(key, {});
}

void PLHistoryManager::deleteHistoryString(const std::string& text, const std::string& key) {
  std::vector<std::string> list = stored(key);
  std::erase(list, text);
  store(key, list);
}
