/*
 * Turns the mixed photo list into plain keys without a limit; fillActivationViews of
 * PLProblemInfoViewController cuts them to kMaxPhotos.
 */
#include "rectification/PLProblemActivateModel.h"

std::vector<std::string> PLProblemActivateModel::imageKeys() const {
  std::vector<std::string> keys;
  if (!activateImg.is_array()) return keys;
  for (const auto& entry : activateImg) {
    const os::Value& key = entry.is_object() ? os::member(entry, "imgUrl") : entry;
    if (key.is_string()) keys.push_back(key.get<std::string>());
  }
  return keys;
}
