// The screen harness that every screen test starts from: its back-end is the one the request layer
// talks to.
#include "tests/support/ui/Harness.h"

#include <gtest/gtest.h>

#include "foundation/net/PLRequest.h"
#include "platform/os/MainQueue.h"

namespace {

class PLSearchBody : public PLModel<PLSearchBody, PLRequestRootModel> {
 public:
  std::optional<std::string> name;

  static Fields fields() { return {PL_FIELD(name)}; }
};

TEST(HarnessBackend, ScreensTestsScriptTheBackEndThroughTheHarness) {
  Harness h;
  h.backend.reply("uaa/app/base/auth/login", R"({"success":0,"error":"密码错误"})");
  auto body = PLSearchBody::model();
  body->name = "x";
  auto request = std::make_shared<PLRequest>(body);
  request->setUrl("uaa/app/base/auth/login");
  std::optional<std::string> message;
  request->startRequest(nullptr, [&](const std::optional<std::string>& m) { message = m; });
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return message.has_value(); }, 10));
  EXPECT_EQ(message, "密码错误");
  EXPECT_EQ(h.backend.requests().size(), 1u);
}

}  // namespace
