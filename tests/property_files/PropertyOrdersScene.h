#pragma once
// A signed-in user's navigation stack with one of the property file's order screens, order pages
// made to measure, and the bodies the screen sent per path.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "missions/list/views/PLMissionListCell.h"
#include "property_files/PLPropertyOrderPagesView.h"
#include "tests/missions/list/search/MissionScreenScene.h"

struct PropertyOrdersScene : MissionScreenScene {
  PropertyOrdersScene() {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
  }
  // An answer of `count` orders "<prefix><n>" numbered from `from`.
  static FakeBackend::Reply page(const std::string& prefix, int count, int from = 1) {
    os::Value list = os::Value::array();
    for (int i = from; i < from + count; ++i)
      list.push_back({{"orderId", prefix + std::to_string(i)}, {"orderTitle", "报事"}});
    FakeBackend::Reply reply;
    reply.body = os::Value{{"success", 1}, {"result", {{"resultList", list}}}}.dump();
    return reply;
  }
  static FakeBackend::Reply failure(const std::string& text) {
    FakeBackend::Reply reply;
    reply.body = os::Value{{"success", 0}, {"error", text}}.dump();
    return reply;
  }
  // Answers every request of the path with `count` orders of the page it asks.
  void pages(const std::string& path, const std::string& prefix, int count) {
    h.backend.respond(path, [prefix, count](const FakeBackend::Request& r) {
      const auto at = r.query.find("pageNo=");
      const int pageNo = at == std::string::npos ? 1 : std::stoi(r.query.substr(at + 7));
      return page(prefix, count, (pageNo - 1) * 20 + 1);
    });
  }
  // Bodies as plain JSON, so that comparisons ignore the order of members.
  std::vector<nlohmann::json> bodies(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& r : h.backend.requests(path)) out.push_back(nlohmann::json::parse(r.body));
    return out;
  }
  int pageAsked(const std::string& path) {
    const auto last = h.backend.lastRequest(path);
    if (!last) return 0;
    const auto at = last->query.find("pageNo=");
    return at == std::string::npos ? 0 : std::stoi(last->query.substr(at + 7));
  }
  static std::vector<std::string> ids(const PLMissionListTableView& table) {
    std::vector<std::string> out;
    for (const auto& row : table.dataArray()) out.push_back(row->orderId.value_or("?"));
    return out;
  }
  // Taps the retry placeholder of a page, which must be on screen.
  void tapRetry(PLPropertyOrderPagesView& pages, size_t page) {
    EXPECT_TRUE(pages.placeholderShown(page));
    h.tap(pages.placeholder(page)->subviews().front());
    h.pump();
  }
  PLMissionListCell& cell(PLMissionListTableView& table, int row) {
    table.layoutIfNeeded();
    table.scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
    table.layoutIfNeeded();
    return *dynamic_cast<PLMissionListCell*>(table.cellForRowAtIndexPath({0, row}));
  }
};
