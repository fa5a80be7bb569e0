#pragma once
// A signed-in user's navigation stack holding an owner dashboard screen, over the fake back-end.
// Every dashboard path has a standing answer: the owner total ("cusNum") is 42, everything else is
// empty, unless answer() gives a `dimName` or `paraType` its own. An answer can be held back by
// the body's `dimName` or `paraType`; analytics events are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "tests/missions/list/search/MissionScreenScene.h"

inline constexpr const char* kViewInfo = "pc/report/api/report/pocketz/queryCustomerViewInfo";
inline constexpr const char* kPropertyInfo =
    "pc/report/api/report/pocketz/queryCustomerPropertyInfo";
inline constexpr const char* kDetailInfo = "pc/report/api/report/pocketz/queryCustomerDetailInfo";
inline constexpr const char* kProjectInfo = "pc/report/api/report/pocketz/queryProjectInfo";

inline std::string dashboardRows(const std::string& rows) {
  return R"({"success":1,"result":)" + rows + "}";
}

struct DashboardScene : MissionScreenScene {
  // Signs in "A1" of "甲物业" with the permission text (none: no permission at all).
  explicit DashboardScene(const std::optional<std::string>& permission = "AP01") {
    os::Value info{{"accountId", "A1"}, {"companyName", "甲物业"}};
    if (permission) info["permission"] = *permission;
    PLSingleton::shareInstance().saveUserInfo(info);
    PLUtilities::setTrackObserver([this](const std::string& event) { tracked.push_back(event); });
    auto standing = [this](const char* path, std::string body) {
      h.backend.respond(path, [this, body](const FakeBackend::Request& request) {
        FakeBackend::Reply reply;
        const auto json = request.json();
        std::string key;
        for (const char* field : {"dimName", "paraType"})
          if (json.contains(field)) key = json[field].get<std::string>();
        reply.body = key == "cusNum" ? dashboardRows(R"([{"dimField":"","dimCount":42}])") : body;
        std::lock_guard<std::mutex> lock(mutex);
        if (replies.count(key)) reply.body = replies.at(key);
        auto held = heldKeys.find(key);
        if (held != heldKeys.end() && !held->second.empty()) {
          reply.held = held->second.front();
          held->second.erase(held->second.begin());
        }
        return reply;
      });
    };
    standing(kViewInfo, dashboardRows("[]"));
    standing(kPropertyInfo, dashboardRows("[]"));
    standing(kDetailInfo, dashboardRows("[]"));
    standing(kProjectInfo, dashboardRows("[]"));
  }
  // The next request whose `dimName` or `paraType` is `key` waits for release(number).
  std::uint64_t hold(const std::string& key) {
    const auto number = h.backend.newHold();
    std::lock_guard<std::mutex> lock(mutex);
    heldKeys[key].push_back(number);
    return number;
  }
  void waitHeld(size_t count) {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.backend.holding() == count; }));
  }
  // The bodies sent to a path, in arrival order.
  std::vector<os::Value> bodies(const char* path) {
    std::vector<os::Value> out;
    for (const auto& r : h.backend.requests(path)) out.push_back(r.json());
    return out;
  }
  // The values of one body field over the bodies sent to a path, sorted.
  std::vector<std::string> sent(const char* path, const char* field) {
    std::vector<std::string> out;
    for (const auto& body : bodies(path))
      out.push_back(body.contains(field) ? body[field].get<std::string>() : "-");
    std::sort(out.begin(), out.end());
    return out;
  }
  bool tracks(const std::string& event) const {
    return std::find(tracked.begin(), tracked.end(), event) != tracked.end();
  }

  // From now on, requests whose `dimName` or `paraType` is `key` get `body`.
  void answer(const std::string& key, const std::string& body) {
    std::lock_guard<std::mutex> lock(mutex);
    replies[key] = body;
  }

  std::map<std::string, std::string> replies;
  std::vector<std::string> tracked;
  std::mutex mutex;
  std::map<std::string, std::vector<std::uint64_t>> heldKeys;
};

// A chooser record of the company, project or stage level.
inline std::shared_ptr<PLMissionPropertyInfoModel> chosenCompany(const std::string& id,
                                                                 const std::string& name) {
  auto row = PLMissionPropertyInfoModel::model();
  row->companyId = id;
  row->companyName = name;
  return row;
}
inline std::shared_ptr<PLMissionPropertyInfoModel> chosenProject(std::int64_t id,
                                                                 const std::string& name) {
  auto row = PLMissionPropertyInfoModel::model();
  row->projectId = id;
  row->projectName = name;
  return row;
}
inline std::shared_ptr<PLMissionPropertyInfoModel> chosenStage(std::int64_t id,
                                                               const std::string& name) {
  auto row = PLMissionPropertyInfoModel::model();
  row->stageId = id;
  row->stageName = name;
  return row;
}

// A chooser answer completed at level `lastIndex` (nullopt: an answer without it).
inline PLMissionChoosePropertyResult chooserAnswer(
    std::shared_ptr<PLMissionPropertyInfoModel> company,
    std::shared_ptr<PLMissionPropertyInfoModel> project,
    std::shared_ptr<PLMissionPropertyInfoModel> stage, std::optional<std::int64_t> lastIndex = 1) {
  PLMissionChoosePropertyResult answer;
  if (company) answer.models["companyModel"] = company;
  if (project) answer.models["projectModel"] = project;
  if (stage) answer.models["stageModel"] = stage;
  answer.reportRange = "1";
  answer.lastIndex = lastIndex;
  return answer;
}
