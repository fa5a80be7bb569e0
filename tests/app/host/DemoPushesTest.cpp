#include "app/host/DemoPushes.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/host/DemoServers.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/net/PLHTTPManager.h"
#include "platform/device/PushClient.h"
#include "platform/ui/NavigationController.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/app/host/HostScene.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"

namespace {

// The signed-in tab shell on its stack, answered by the demo back-end, as in the page.
class DemoPushesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signInUser("demo-0001");
    PLHTTPManager::shareManager().setBaseUrl(demo.backend().baseUrl());
    PLPushServiceManager::sharedPushServiceManager().initJPushService(os::Value::object());
    h.pump();
    shell = std::make_shared<PLTabBarController>(0);
    stack = std::make_shared<ui::NavigationController>(shell);
    h.setRoot(stack);
    h.advance(1);
  }
  void TearDown() override { EXPECT_TRUE(waitUntilQuiet()); }

  Harness h;
  DemoServers demo{host_scene::demoDir()};
  std::shared_ptr<PLTabBarController> shell;
  std::shared_ptr<ui::NavigationController> stack;
};

// A type the shell does not route, or a message the shell takes for another account's, opens
// nothing and fails here.
TEST_F(DemoPushesTest, EveryMessageTappedOpensItsScreenOverTheTabs) {
  for (const auto& push : DemoPushes::entries()) {
    SCOPED_TRACE("type " + push.type);
    EXPECT_EQ(DemoPushes::userInfo(push)["id"], "demo-0001");
    ASSERT_EQ(DemoPushes::send(push.type, true), "");
    h.advance(1);  // the animated push ends
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_NE(stack->topViewController(), shell.get());
    EXPECT_TRUE(waitUntilQuiet());
    stack->popViewController(true);
    h.advance(1);
  }
}

TEST_F(DemoPushesTest, AMessageArrivingInTheForegroundOpensNothingUntilTapped) {
  const auto& push = DemoPushes::entries().front();
  const size_t before = os::PushClient::shared().handedOver().size();
  ASSERT_EQ(DemoPushes::send(push.type, false), "");
  h.advance(1);
  EXPECT_EQ(stack->viewControllers().size(), 1u);
  // The service's client got the message, as from the push service.
  EXPECT_EQ(os::PushClient::shared().handedOver().size(), before + 1);
}

TEST_F(DemoPushesTest, AnUnknownTypeIsNotSent) {
  const size_t before = os::PushClient::shared().handedOver().size();
  EXPECT_NE(DemoPushes::send("8", true), "");
  h.advance(1);
  EXPECT_EQ(stack->viewControllers().size(), 1u);
  EXPECT_EQ(os::PushClient::shared().handedOver().size(), before);
}

TEST(DemoPushesUnregistered, AnApplicationThatDidNotRegisterGetsNothing) {
  Harness h;
  EXPECT_NE(DemoPushes::send(DemoPushes::entries().front().type, true), "");
}

}  // namespace
