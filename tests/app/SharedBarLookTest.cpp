// The navigation bar is the stack's: a screen that gives it colours of its own (tint, bar tint)
// gives the bar back as it was when the screen is swiped off the stack, so the screen it
// was pushed over shows its own look again rather than the one left behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online_check/PLCheckOnlineContainerViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "shell/web/PLBaseWebController.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct Look {
  ui::Color tint;
  ui::Color barTint;
  ui::Color background;
  bool operator==(const Look&) const = default;
};

Look lookOf(const ui::NavigationBar& bar) {
  return {bar.tintColor(), bar.barTintColor(), bar.backgroundColor()};
}

struct BarCase {
  const char* screen;
  std::function<std::shared_ptr<ui::ViewController>(Harness&)> make;
};

}  // namespace

TEST(SharedBarLook, AScreenSwipedOffTheStackGivesTheBarBackAsItWas) {
  const std::vector<BarCase> cases = {
      {"在线查验",
       [](Harness& h) {
         h.backend.reply("app/hi/hiManage/getHiBatchByAppAccount", R"({"success":1,"result":{}})");
         return os::ClassRegistry::shared().create<ui::ViewController>(
             "PLCheckOnlineContainerViewController");
       }},
      {"网页 (隐藏导航栏)",
       [](Harness&) {
         auto web = std::make_shared<PLBaseWebController>();
         web->setHiddenNavtionBar(true);
         return web;
       }},
      {"网页",
       [](Harness&) { return std::make_shared<PLBaseWebController>(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ApplicationResources resources;
    signInUser("501");
    Harness h;
    auto below = std::make_shared<ui::ViewController>();
    below->setTitle("接单");
    auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(nav);
    nav->pushViewController(below, false);
    h.pump();
    // The screen below has colours of its own that none of the cases gives the bar.
    auto& bar = nav->navigationBar();
    bar.setBarTintColor(ui::Color::redColor());
    bar.setTintColor(ui::Color::blueColor());
    const Look before = lookOf(bar);

    auto screen = c.make(h);
    ASSERT_NE(screen, nullptr);
    nav->pushViewController(screen, true);
    h.advance(1);
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    ASSERT_EQ(nav->topViewController(), screen.get());
    ASSERT_NE(lookOf(bar), before);  // the screen did change the bar

    h.drag({2, 400}, {300, 400});
    h.advance(1);
    ASSERT_EQ(nav->topViewController(), below.get());
    EXPECT_EQ(lookOf(bar), before);
    ASSERT_TRUE(waitUntilQuiet(h.backend));
  }
}
