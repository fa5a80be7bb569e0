/*
 * Funnels the text and JSON forms of reply() into the one taking a whole Reply, and reads recorded
 * requests back by header, parsed body or latest arrival.
 */
#include "tools/servers/FakeBackend.h"

#include <strings.h>

std::optional<std::string> FakeBackend::Request::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return std::nullopt;
}

std::vector<std::string> FakeBackend::Request::headerValues(const std::string& name) const {
  std::vector<std::string> out;
  // A header sent twice gives two entries, in the order of headers, where header() stops at the
  // first.
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) out.push_back(value);
  return out;
}

os::Value FakeBackend::Request::json() const {
  auto parsed = os::parseJSON(body);
  return parsed ? *parsed : os::Value();
}

void FakeBackend::reply(const std::string& path, const std::string& json) {
  Reply r;
  r.body = json;
  reply(path, std::move(r));
}

void FakeBackend::reply(const std::string& path, const os::Value& json) {
  reply(path, os::toJSON(json));
}

std::optional<FakeBackend::Request> FakeBackend::lastRequest(const std::string& path) const {
  // The list is a copy, so the request returned is unaffected by later arrivals.
  auto all = requests(path);
  if (all.empty()) return std::nullopt;
  return all.back();
}
