/*
 * Turns the loosely typed photo and voice lists into plain keys, accepting both bare strings and
 * objects with "imgUrl".
 */
#include "missions/detail/records/PLMissionApprovalUnhandleResultModel.h"

namespace {

std::optional<std::string> imgUrlOf(const os::Value& element) {
  auto it = element.find("imgUrl");
  if (it == element.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::optional<std::vector<std::string>> PLMissionApprovalUnhandleResultModel::photoKeys() const {
  // No list gives nullopt, whereas an empty list gives an empty vector.
  if (!imgUrlList.is_array()) return std::nullopt;
  std::vector<std::string> keys;
  for (const auto& element : imgUrlList) {
    if (element.is_string()) {
      keys.push_back(element.get<std::string>());
    } else if (element.is_object()) {
      if (auto key = imgUrlOf(element)) keys.push_back(*key);
    }
  }
  return keys;
}

std::vector<std::string> PLMissionApprovalUnhandleResultModel::voiceKeys() const {
  std::vector<std::string> keys;
  if (!voiceList.is_array()) return keys;
  for (const auto& element : voiceList) {
    if (element.is_string()) {
      keys.push_back(element.get<std::string>());
    } else if (element.is_object()) {
      auto key = imgUrlOf(element);
      // An object without a usable key still takes a place: ["a", {"imgUrl": ""}, 5] gives "a" and
      // "..", while photoKeys would give "a" and "". The number is skipped by both.
      keys.push_back(key && !key->empty() ? *key : "..");
    }
  }
  return keys;
}
