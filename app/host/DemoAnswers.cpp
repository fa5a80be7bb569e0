#include "app/host/DemoAnswers.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/os/TextNumber.h"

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

// The texts at a "/"-separated path of the row; a list on the way gives those of each element
// (an order's rooms: "roomList/roomId").
void textsAt(const os::Value& value, const std::vector<std::string>& parts, size_t from,
             std::vector<std::optional<std::string>>& out) {
  if (value.is_array() && from < parts.size()) {
    for (const auto& element : value) textsAt(element, parts, from, out);
    return;
  }
  if (from == parts.size()) {
    out.push_back(os::stringValue(value));
    return;
  }
  textsAt(os::member(value, parts[from]), parts, from + 1, out);
}

std::vector<std::optional<std::string>> textsAt(const os::Value& row, const std::string& path) {
  std::vector<std::string> parts;
  std::istringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) parts.push_back(part);
  std::vector<std::optional<std::string>> out;
  textsAt(row, parts, 0, out);
  return out;
}

// Whether the row agrees with every asked member of `match`; a member of `always` is compared
// even when it is empty (an empty list then matches no row).
bool agrees(const os::Value& row, const os::Value& match,
            const std::map<std::string, std::string>& asked, const std::set<std::string>& always) {
  for (const auto& [member, rowMember] : match.items()) {
    const auto it = asked.find(member);
    if (it == asked.end() || (it->second.empty() && always.count(member) == 0)) continue;
    const auto have = textsAt(row, os::stringOr(rowMember));
    bool any = false;
    for (const auto& wanted : items(it->second))
      any = any || std::find(have.begin(), have.end(), wanted) != have.end();
    if (!any) return false;
  }
  return true;
}

}  // namespace

void keepAskedRows(os::Value& body, const os::Value& rowsBy, const Asked& asked) {
  const std::string rowsPath = os::stringOr(os::member(rowsBy, "rows"));
  const os::Value& match = os::member(rowsBy, "match");
  if (rowsPath.empty() || !match.is_object() || !body.is_object()) return;
  std::set<std::string> always;
  for (const auto& [member, spec] : os::member(rowsBy, "fromKept").items()) {
    (void)spec;
    always.insert(member);
  }
  std::map<std::string, std::string> request;
  for (const auto& [member, rowMember] : match.items()) {
    (void)rowMember;
    if (const auto value = asked(member))
      request[member] = *value;
    else if (always.count(member))
      request[member] = "";
  }
  os::Value& rows = place(body, rowsPath);
  if (!rows.is_array()) return;
  auto count = [&](const std::map<std::string, std::string>& wanted) {
    std::int64_t n = 0;
    for (const auto& row : rows) n += agrees(row, match, wanted, always) ? 1 : 0;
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
    if (agrees(row, match, request, always)) kept.push_back(row);
  rows = std::move(kept);
  // One page of what agrees, when the request names its page and the page's size.
  const os::Value& page = os::member(rowsBy, "page");
  const auto number = asked(os::stringOr(os::member(page, "number")));
  const auto size = asked(os::stringOr(os::member(page, "size")));
  if (page.is_object() && number && size) {
    const std::int64_t n = std::max<std::int64_t>(1, os::textIntegerValue(*number));
    const std::int64_t per = os::textIntegerValue(*size);
    if (per <= 0) return;
    os::Value shown = os::Value::array();
    const std::int64_t from = (n - 1) * per;
    for (std::int64_t i = from; i < from + per && i < static_cast<std::int64_t>(rows.size()); ++i)
      shown.push_back(rows[static_cast<size_t>(i)]);
    rows = std::move(shown);
  }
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
