#pragma once
// The approval centre's screens over the fake back-end: list pages as the server answers them, a
// stand-in for the settlement quote's trail screen (created by name), and reading the cards.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "approvals/PLHomeApproveListCell.h"
#include "approvals/QuoteTrailInputs.h"
#include "platform/os/ClassRegistry.h"
#include "platform/ui/TableView.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace approve_scene {

// Records what an opener hands the trail screen.
class TrailStandIn : public ui::ViewController, public QuoteTrailInputs {
 public:
  void setOrderId(std::optional<std::int64_t> orderId) override { orderId_ = orderId; }
  void setIsApproveHistory(bool fromHistory) override { fromHistory_ = fromHistory; }
  std::optional<std::int64_t> orderId_;
  bool fromHistory_ = false;
};

}  // namespace approve_scene

struct ApproveScene : MissionScreenScene {
  static constexpr const char* kTransferPage = "app/hi/orderDeliver/getOrderDeliverPage";

  // A page answer of `count` rows with the orderIds first, first + 1, ...; `extra` goes into each.
  static std::string page(std::int64_t first, std::int64_t count, const os::Value& extra = {}) {
    os::Value list = os::Value::array();
    for (std::int64_t id = first; id < first + count; ++id) {
      os::Value row = extra.is_object() ? extra : os::Value::object();
      row["orderId"] = id;
      row["orderTitle"] = "问题" + std::to_string(id);
      list.push_back(row);
    }
    return os::Value{{"success", 1}, {"result", {{"dataList", list}}}}.dump();
  }
  static FakeBackend::Reply answer(const std::string& body) {
    FakeBackend::Reply reply;
    reply.body = body;
    return reply;
  }
  // The trail screen is created by name: a stand-in records what it is handed.
  static void registerTrailStandIn() {
    os::ClassRegistry::shared().registerClass(QuoteTrailInputs::kTrailClassName, [] {
      return std::static_pointer_cast<os::Object>(std::make_shared<approve_scene::TrailStandIn>());
    });
  }
  static PLHomeApproveListCell* card(ui::TableView& table, std::int64_t row) {
    return dynamic_cast<PLHomeApproveListCell*>(table.cellForRowAtIndexPath({0, row}));
  }
  static std::string pageNoOf(const FakeBackend::Request& request) {
    const auto at = request.query.find("pageNo=");
    if (at == std::string::npos) return "";
    const auto end = request.query.find('&', at);
    return request.query.substr(at + 7,
                                end == std::string::npos ? std::string::npos : end - at - 7);
  }
  size_t asked(const std::string& path) { return h.backend.requests(path).size(); }
  void waitForRequests(const std::string& path, size_t count) {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return asked(path) >= count; }, 10));
  }
};
