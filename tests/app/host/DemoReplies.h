#pragma once
// The demo back-end's files as the fixture tests read them: every reply in the order the
// back-end reads them, the replies of one path, and a member at a "/"-separated path.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "tests/app/host/HostScene.h"

namespace demo_replies {

inline std::string trimmed(std::string path) {
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

// Every reply of every demo back-end file, files in name order.
inline std::vector<os::Value> allReplies() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(host_scene::demoDir() + "/backend"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<os::Value> replies;
  for (const auto& file : files) {
    const os::Value parsed = host_scene::readJSON(file.string());
    for (const auto& reply : os::member(parsed, "replies")) replies.push_back(reply);
  }
  return replies;
}

// Every reply of `path` (with or without its leading "/").
inline std::vector<os::Value> repliesOf(const std::string& path) {
  std::vector<os::Value> out;
  for (const auto& reply : allReplies())
    if (trimmed(os::stringOr(os::member(reply, "path"))) == trimmed(path)) out.push_back(reply);
  return out;
}

// The member at a "/"-separated path; null when it is missing.
inline const os::Value& at(const os::Value& value, const std::string& path) {
  const os::Value* v = &value;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) v = &os::member(*v, part);
  return *v;
}

}  // namespace demo_replies
