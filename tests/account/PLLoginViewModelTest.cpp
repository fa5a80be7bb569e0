// The token sign-in request against the fake back-end: what goes out and what the blocks get.
#include "account/PLLoginViewModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/os/MainQueue.h"
#include "tests/support/ui/Harness.h"

namespace {

constexpr const char* kLogin = "uaa/app/base/auth/login";

struct Outcome {
  std::optional<os::Value> result;
  std::optional<std::optional<std::string>> failure;
  bool done() const { return result || failure; }
};

Outcome send(Harness& h, std::int64_t kind) {
  auto body = std::make_shared<PLLoginModel>();
  body->needPasswordToMde = 9;
  body->setPassword("tok-1");
  body->loginType = 0;
  Outcome outcome;
  auto request = std::make_shared<PLLoginViewModel>(body, kind);
  request->loginViewRequest([&](const os::Value& r) { outcome.result = r; },
                            [&](const std::optional<std::string>& m) { outcome.failure = m; });
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.done(); }, 10));
  h.pump();
  return outcome;
}

TEST(PLLoginViewModel, TokenSignInPostsJSONAndHandsTheResultOnAsItCame) {
  Harness h;
  h.backend.reply(kLogin, R"({"success":1,"result":{"list":[{"accountId":"A1"}]}})");
  auto outcome = send(h, PLLoginViewModel::TokenLogin);
  ASSERT_TRUE(outcome.result);
  EXPECT_EQ(*outcome.result, os::Value::parse(R"({"list":[{"accountId":"A1"}]})"));
  auto sent = h.backend.lastRequest(kLogin);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json()["password"], "tok-1");  // unchanged, not digested
  EXPECT_EQ(sent->json()["needPasswordToMde"], 9);

  h.backend.reply(kLogin, R"({"success":0,"error":"账号已停用"})");
  outcome = send(h, PLLoginViewModel::TokenLogin);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(*outcome.failure, "账号已停用");
}

}  // namespace
