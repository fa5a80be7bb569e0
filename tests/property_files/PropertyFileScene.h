#pragma once
// A signed-in user (of the given roles) on a navigation stack for the property file's screens,
// with the replies these screens read: room lists, room details and failures.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "tests/missions/list/search/MissionScreenScene.h"

struct PropertyFileScene : MissionScreenScene {
  explicit PropertyFileScene(const std::string& permission = "AP10") {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", permission}});
  }
  using Owner = std::pair<std::string, std::string>;  // name, phone ("" for none)
  static os::Value room(std::int64_t id, const std::string& name,
                        const std::vector<Owner>& owners = {}, const std::string& bound = "0") {
    os::Value list = os::Value::array();
    for (const auto& [ownerName, phone] : owners) {
      os::Value owner = {{"customerId", "C" + ownerName}, {"ownerName", ownerName}};
      if (!phone.empty()) owner["ownerPhone"] = phone;
      list.push_back(owner);
    }
    return {{"roomId", id}, {"roomFullName", name}, {"registerUser", bound}, {"ownerList", list}};
  }
  // A room list answer, with the location title when given.
  static std::string rooms(const std::vector<os::Value>& list, const std::string& title = "") {
    os::Value result = {{"bodyList", os::Value::array()}};
    for (const auto& r : list) result["bodyList"].push_back(r);
    if (!title.empty()) result["title"] = {{"title", title}};
    return os::Value{{"success", 1}, {"result", result}}.dump();
  }
  static std::string failure(const std::string& text) {
    return os::Value{{"success", 0}, {"error", text}}.dump();
  }
  static FakeBackend::Reply answer(std::string body) {
    FakeBackend::Reply reply;
    reply.body = std::move(body);
    return reply;
  }
  // Bodies as plain JSON, so that comparisons ignore the order of members.
  std::vector<nlohmann::json> bodies(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& r : h.backend.requests(path)) out.push_back(nlohmann::json::parse(r.body));
    return out;
  }
};
