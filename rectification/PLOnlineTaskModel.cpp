/*
 * Reduces the record's loosely typed photo and person lists to plain texts, checking the JSON kind
 * before each read.
 */
#include "rectification/PLOnlineTaskModel.h"

std::vector<std::string> PLOnlineTaskModel::photoKeys(const os::Value& photos, std::size_t limit) {
  std::vector<std::string> keys;
  if (!photos.is_array()) return keys;
  for (const auto& entry : photos) {
    // Counts accepted keys, not entries: with limit 2, the list [5, "a", {"imgUrl": "b"}, "c"]
    // gives "a" and "b".
    if (keys.size() >= limit) break;
    const os::Value& key = entry.is_object() ? os::member(entry, "imgUrl") : entry;
    if (key.is_string()) keys.push_back(key.get<std::string>());
  }
  return keys;
}

void PLOnlineTaskModel::keepPhotoKeys() {
  // Running this twice changes nothing, as photoKeys also takes bare texts; a value that is no
  // array becomes an empty one.
  for (os::Value* list : {&beforeImg, &afterImg, &recheckImg}) {
    os::Value keys = os::Value::array();
    for (auto& key : photoKeys(*list)) keys.push_back(std::move(key));
    *list = std::move(keys);
  }
}

std::optional<std::string> PLOnlineTaskModel::firstRecheckPersonName() const {
  if (!recheckPerson.is_array() || recheckPerson.empty()) return std::nullopt;
  const os::Value& name = os::member(recheckPerson.front(), "recheckPersonName");
  if (!name.is_string()) return std::nullopt;
  return name.get<std::string>();
}
