#include "storage/db/rx/PLHistoryManager.h"

#include "platform/os/UserDefaults.h"

void PLHistoryManager::deleteHistoryListForKey(const std::string& key) {
  auto& defaults = os::UserDefaults::standard();
  defaults.setObject(key, os::Value::array());
  defaults.synchronize();
}
