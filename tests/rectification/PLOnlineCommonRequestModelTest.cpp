// The online request body as the back-end receives it.
#include "rectification/PLOnlineCommonRequestModel.h"

#include <gtest/gtest.h>

#include "storage/merge/PLHouseHandle.h"
#include "tests/foundation/net/NetTest.h"

namespace {

class OnlineCommonRequestModelTest : public NetTest {};

TEST_F(OnlineCommonRequestModelTest, TheCostCheckSendsTheProblemIdAsText) {
  const char* path = "app/hi/adjust/csOrderDelCostCheck";
  backend.reply(path, R"({"success":1,"result":[{"success":true,"code":"0"}]})");
  auto body = PLOnlineCommonRequestModel::model();
  // This is 2^53 + 1. Passing through a double would turn it into 9007199254740992 and name
  // another problem.
  body->problemIds = "9007199254740993";  // beyond a double's exact range
  // Null doubles as the sign that no answer has come yet. The reply's result is an array, so its
  // arrival ends the wait below.
  os::Value answer;
  PLHouseHandle().fetchHouseProblemOrderDeleteCostCheck(
      body, [&](const os::Value& result) { answer = result; },
      [](const std::optional<std::string>&) {});
  ASSERT_TRUE(pumpUntil([&] { return !answer.is_null(); }));
  const auto sent = backend.lastRequest(path);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // The expected value is a JSON string, so a number with the same digits would not match.
  EXPECT_EQ(sent->json(), *os::parseJSON(R"({"problemIds":"9007199254740993"})"));
}

}  // namespace
