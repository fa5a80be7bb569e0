#include "app/host/DemoAnswers.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace DemoAnswers {

namespace {

// The member at a "/"-separated path, made when missing.
os::Value& place(os::Value& value, const std::string& path) {
  os::Value* v = &value;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (!v->is_object()) *v = os::Value::object();
    v = &(*v)[part];
  }
  return *v;
}

std::vector<std::string> items(const std::string& list) {
  std::vector<std::string> out;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(item);
  return out;
}

// Whether the row agrees with every asked member of `match`.
bool agrees(const os::Value& row, const os::Value& match,
            const std::map<std::string, std::string>& asked) {
  for (const auto& [member, rowMember] : match.items()) {
    const auto it = asked.find(member);
    if (it == asked.end() || it->second.empty()) continue;
    const auto have = os::stringValue(os::member(row, os::stringOr(rowMember)));
    bool any = false;
    for (const auto& wanted : items(it->second)) any = any || have == wanted;
    if (!any) return false;
  }
  return true;
}

}  // namespace

void keepAskedRows(os::Value& body, const os::Value& rowsBy, const Asked& asked) {
  const std::string rowsPath = os::stringOr(os::member(rowsBy, "rows"));
  const os::Value& match = os::member(rowsBy, "match");
  if (rowsPath.empty() || !match.is_object() || !body.is_object()) return;
  std::map<std::string, std::string> request;
  for (const auto& [member, rowMember] : match.items()) {
    (void)rowMember;
    if (const auto value = asked(member)) request[member] = *value;
  }
  os::Value& rows = place(body, rowsPath);
  if (!rows.is_array()) return;
  auto count = [&](const std::map<std::string, std::string>& wanted) {
    std::int64_t n = 0;
    for (const auto& row : rows) n += agrees(row, match, wanted) ? 1 : 0;
    return n;
  };
  for (const auto& [path, instead] : os::member(rowsBy, "counts").items()) {
    auto wanted = request;
    for (const auto& [member, value] : instead.items())
      wanted[member] = value.is_string() ? value.get<std::string>() : os::toJSON(value);
    place(body, path) = count(wanted);
  }
  os::Value kept = os::Value::array();
  for (const auto& row : rows)
    if (agrees(row, match, request)) kept.push_back(row);
  rows = std::move(kept);
}

void fillAges(os::Value& body, const std::string& today) {
  if (body.is_structured()) {
    for (auto& child : body) fillAges(child, today);
    return;
  }
  if (!body.is_string()) return;
  std::string& text = body.get_ref<std::string&>();
  static const std::string kOpen = "${ageOn:";
  for (auto at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
    const auto close = text.find('}', at);
    if (close == std::string::npos) return;
    int by = 0, bm = 0, bd = 0, ty = 0, tm = 0, td = 0;
    const std::string birthday = text.substr(at + kOpen.size(), close - at - kOpen.size());
    if (std::sscanf(birthday.c_str(), "%d-%d-%d", &by, &bm, &bd) != 3 ||
        std::sscanf(today.c_str(), "%d-%d-%d", &ty, &tm, &td) != 3) {
      at = close;
      continue;
    }
    const int age = ty - by - (std::make_pair(tm, td) < std::make_pair(bm, bd) ? 1 : 0);
    const std::string shown = std::to_string(age);
    text.replace(at, close + 1 - at, shown);
    at += shown.size();
  }
}

}  // namespace DemoAnswers
