#include "app/host/DemoPushes.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/host/DemoServers.h"
#include "app/host/PageInput.h"
#include "app/host/PushBanner.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLViewController.h"
#include "platform/device/PushClient.h"
#include "platform/ui/Label.h"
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
// nothing and fails here; so does a caption that does not name the screen its message opens.
TEST_F(DemoPushesTest, EveryMessageTappedOpensTheScreenItsCaptionNames) {
  const std::pair<const char*, const char*> kOpens[] = {
      {"mission detail", "PLMissionDetailViewController"},
      {"progress report result", "PLMissionProgressReportResultViewController"},
      {"not-handled-for-now approval result", "PLMissionUnhandleADetailViewController"},
      {"message list", "PLMessageCenterListViewController"},
      {"order centre", "PLHomeOrderCenterViewController"},
      {"problem to approve", "PLApproveDetailViewController"},
      {"acceptance tasks", "PLTaskViewController"},
  };
  for (const auto& push : DemoPushes::entries()) {
    SCOPED_TRACE(push.caption);
    EXPECT_EQ(DemoPushes::userInfo(push)["id"], "demo-0001");
    ASSERT_EQ(DemoPushes::send(push.type, true), "");
    h.advance(1);  // the animated push ends
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    ASSERT_NE(stack->topViewController(), shell.get());
    std::string named;
    for (const auto& [words, screen] : kOpens)
      if (push.caption.find(words) != std::string::npos) named = screen;
    EXPECT_EQ(PLViewController::className(*stack->topViewController()), named);
    EXPECT_TRUE(waitUntilQuiet());
    stack->popViewController(true);
    h.advance(1);
  }
}

// A message arriving in the foreground shows as the phone's banner with its alert text and opens
// nothing by itself; the service's client gets it, as from the push service. A tap on the banner,
// where the page's pointer lands, is a tap on the notification; a banner left alone goes after a
// few seconds. A message tapped at once leaves no banner.
TEST_F(DemoPushesTest, AMessageInTheForegroundShowsABannerThatATapOpens) {
  struct Case {
    const char* name;
    bool tappedAtOnce;
    bool tapBanner;
    bool opens;
  } cases[] = {
      {"left alone", false, false, false},
      {"its banner tapped", false, true, true},
      {"tapped at once", true, false, true},
  };
  const DemoPush& push = DemoPushes::entries().front();
  const std::string alert = DemoPushes::userInfo(push)["aps"]["alert"];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = os::PushClient::shared().handedOver().size();
    ASSERT_EQ(DemoPushes::send(push.type, c.tappedAtOnce), "");
    EXPECT_EQ(os::PushClient::shared().handedOver().size(), before + (c.tappedAtOnce ? 2 : 1));
    auto banner = PushBanner::shown();
    if (c.tappedAtOnce) {
      EXPECT_EQ(banner, nullptr);
    } else {
      ASSERT_NE(banner, nullptr);
      auto* text = h.find<ui::Label>([&](const ui::Label& l) { return l.text() == alert; });
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->window(), banner.get());
      EXPECT_TRUE(h.isVisible(text));
      h.advance(1);
      EXPECT_EQ(stack->viewControllers().size(), 1u);
      if (c.tapBanner) {
        const ui::Rect at = banner->frame();
        PageInput input;
        for (const char* phase : {"down", "up"})
          EXPECT_EQ(input.apply({{"type", phase}, {"x", at.midX()}, {"y", at.midY()}}), "");
      } else {
        h.advance(PushBanner::kSeconds);
      }
      h.pump();
      EXPECT_EQ(PushBanner::shown(), nullptr);
      EXPECT_TRUE(banner->isHidden());
    }
    h.advance(1);
    EXPECT_EQ(stack->viewControllers().size(), c.opens ? 2u : 1u);
    EXPECT_TRUE(waitUntilQuiet());
    if (c.opens) {
      stack->popViewController(false);
      h.advance(1);
    }
  }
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
