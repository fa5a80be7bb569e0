/*
 * Sends one approval request of each kind to the fake back-end and checks the path, the method and
 * where the fields travel. The kind given to the constructor picks the row, and the result part of
 * the answer comes back through the callback. A kind beyond the table has no address.
 */
#include "missions/detail/postponement/PLMissionAppovalRequest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "missions/detail/records/PLUnhandleApprovalRequestModel.h"
#include "tests/missions/detail/DetailTest.h"

class PLMissionAppovalRequestTest : public DetailTest {};

TEST_F(PLMissionAppovalRequestTest, EachKindTravelsItsWay) {
  struct Case {
    std::int64_t kind;
    const char* path;
    const char* method;
  };
  // The two POST kinds carry the fields as a JSON body; the GET kind carries the same fields in
  // its query.
  const Case cases[] = {{0, "cs/task/intNewNoProcessingExamine", "POST"},
                        {1, "cs/task/query", "POST"},
                        {2, "cs/task/queryAddressBook", "GET"}};
  for (const auto& c : cases) {
    backend.reply(c.path, R"({"success":1,"result":{"approverList":[]}})");
    auto body = PLUnhandleApprovalRequestModel::model();
    body->orderId = "42";
    body->type = "1";
    auto request = std::make_shared<PLMissionAppovalRequest>(body, c.kind);
    std::optional<os::Value> result;
    request->fetchInfoRequest([&](const os::Value& r) { result = r; }, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); })) << c.path;
    // Just the inner result reaches the callback, without the success flag around it. Both sides
    // are compared as parsed JSON, so key order and spacing don't matter.
    EXPECT_EQ(nlohmann::json::parse(os::toJSON(*result)),
              nlohmann::json({{"approverList", nlohmann::json::array()}}));
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (c.kind == 2) {
      // Looks for each pair separately, so the order within the query is left open here.
      EXPECT_NE(sent->query.find("orderId=42"), std::string::npos) << sent->query;
      EXPECT_NE(sent->query.find("type=1"), std::string::npos) << sent->query;
    } else {
      EXPECT_EQ(nlohmann::json::parse(os::toJSON(sent->json())),
                nlohmann::json({{"orderId", "42"}, {"type", "1"}}));
    }
  }
}

TEST_F(PLMissionAppovalRequestTest, AKindOutsideTheTableSendsNothing) {
  auto request =
      std::make_shared<PLMissionAppovalRequest>(PLUnhandleApprovalRequestModel::model(), 3);
  // Kinds 0 to 2 are in the table, so 3 is the first one past its end; it gives no address instead
  // of falling back to another kind's path.
  EXPECT_EQ(request->url(), std::nullopt);
}
