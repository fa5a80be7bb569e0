/*
 * Drives the page's navigator module from a page script's side and checks the result it reports
 * together with what happened to the navigation stack and bar. Each push and pop case builds a new
 * stack of page containers, calls the module on the top page's instance, lets the animation end
 * and then compares. A result is one of three strings, "success", "param_error" or "failure",
 * delivered to the callback. The bar item tests go one step further and tap the resulting button
 * to see which event reaches the page.
 */
#include "shell/pages/XOGPLWXNavigationModule.h"

#include <gtest/gtest.h>

#include "platform/ui/NavigationController.h"
#include "shell/pages/PLWeexBarButton.h"
#include "shell/pages/PLWeexViewController.h"
#include "tests/shell/pages/PagesFixture.h"

namespace {

class NavigatorTest : public PagesFixture {
 protected:
  // A stack of `depth` page containers, the top one on screen.
  void buildStack(int depth) {
    setUpRuntime();
    // Only p0 to p3 are bound besides the page to be opened, so a stack can be at most four deep.
    // Binding the same address again for each case is fine, as the builds behave alike.
    for (const char* url : {"p0.js", "p1.js", "p2.js", "p3.js", "new.js"}) bindRecordingPage(url);
    nav =
        std::make_shared<ui::NavigationController>(std::make_shared<PLWeexViewController>("p0.js"));
    h->setRoot(nav);
    // Starts at 1 because p0 is already the root: a depth of 4 gives p0, p1, p2, p3. The pushes
    // are not animated, so the stack is settled when the test makes its call.
    for (int i = 1; i < depth; ++i)
      nav->pushViewController(
          std::make_shared<PLWeexViewController>("p" + std::to_string(i) + ".js"), false);
    h->pump();
  }
  std::shared_ptr<os::ScriptPageInstance> top() {
    // Gives null when the top screen is not a page container. The instance is only valid for the
    // screen on top now, so it is fetched again after each change of the stack.
    auto* page = dynamic_cast<PLWeexViewController*>(nav->topViewController());
    return page ? page->instance() : nullptr;
  }
  std::vector<std::string> pages() {
    std::vector<std::string> out;
    for (const auto& vc : nav->viewControllers())
      out.push_back(static_cast<PLWeexViewController&>(*vc).sourceURL().value_or(""));
    return out;
  }

  std::shared_ptr<ui::NavigationController> nav;
  std::vector<os::Value> results;
};

TEST_F(NavigatorTest, PushOpensAPageContainerOverTheCallingPage) {
  struct Case {
    const char* what;
    int depth;
    os::Value options;
    const char* result;
    std::vector<std::string> stack;
    bool animated;
  };
  // closeLevel counts the screens to close beneath the new one, starting with the caller. With p0,
  // p1 and a level of 1, p1 goes and the stack becomes p0, new. Without a url nothing moves,
  // whatever else is given.
  const Case cases[] = {
      {"animated unless told", 1, {{"url", "new.js"}}, "success", {"p0.js", "new.js"}, true},
      {"\"FALSE\" in capitals",
       1,
       {{"url", "new.js"}, {"animated", "FALSE"}},
       "success",
       {"p0.js", "new.js"},
       false},
      {"closeLevel 1 replaces the caller",
       2,
       {{"url", "new.js"}, {"closeLevel", 1}, {"animated", "false"}},
       "success",
       {"p0.js", "new.js"},
       false},
      {"no url", 2, {{"animated", "false"}}, "param_error", {"p0.js", "p1.js"}, false},
      {"nothing", 1, os::Value::object(), "param_error", {"p0.js"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    buildStack(c.depth);
    results.clear();
    top()->callModule("navigator", "push", {c.options, recorder(results)});
    // Read before any time passes, because the second that follows ends the transition. A refused
    // call must not have started one either.
    EXPECT_EQ(nav->isTransitioning(), c.animated);
    h->advance(1.0);
    EXPECT_EQ(results, (std::vector<os::Value>{c.result}));
    EXPECT_EQ(pages(), c.stack);
    if (c.stack.back() == "new.js") {
      EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
      EXPECT_EQ(renders > 0, true);
    }
  }
}

TEST_F(NavigatorTest, PopClosesAsManyScreensAsTheCloseLevelSays) {
  struct Case {
    os::Value options;
    const char* result;
    size_t remaining;
  };
  // From four screens a level of n leaves 4 - n: 2 leaves 2 and 3 leaves 1. Level 0 goes back to
  // the root, and a missing level counts as 1. Level 4 would close the root as well and is refused
  // like a negative one, with the stack untouched.
  const Case cases[] = {
      {{{"closeLevel", 2}}, "success", 2}, {{{"closeLevel", 4}}, "param_error", 4},
      {{{"closeLevel", 3}}, "success", 1}, {{{"closeLevel", 0}}, "success", 1},
      {{{"closeLevel", 1}}, "success", 3}, {{{"closeLevel", -1}}, "param_error", 4},
      {os::Value::object(), "success", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.dump());
    // The stack is rebuilt for each case, since a pop changes the depth that the expected
    // remainder is counted from.
    buildStack(4);
    results.clear();
    top()->callModule("navigator", "pop", {c.options, recorder(results)});
    h->advance(1.0);
    EXPECT_EQ(results, (std::vector<os::Value>{c.result}));
    EXPECT_EQ(nav->viewControllers().size(), c.remaining);
  }
}

TEST_F(NavigatorTest, BarItemsFireTheirElementsOrThePagesRootEventsWhenTapped) {
  buildStack(1);
  auto page = top();
  struct Case {
    const char* operation;
    os::Value options;
    const char* result;
    const char* tapped;  // the button's title, nullptr when there is none to tap
    const char* event;
  };
  // With a nodeRef the tap is a click on that element, so "7" gives "7:click". Without one it goes
  // to the page's root under a name that tells the side. Empty options are a parameter error,
  // while options that have neither title nor picture but only a colour are a failure.
  const Case cases[] = {
      {"setNavBarRightItem", {{"title", "保存"}, {"nodeRef", "7"}}, "success", "保存", "7:click"},
      {"setNavBarRightItem", {{"title", "完成"}}, "success", "完成", "_root:clickrightitem"},
      {"setNavBarLeftItem", {{"title", "取消"}}, "success", "取消", "_root:clickleftitem"},
      {"setNavBarRightItem", os::Value::object(), "param_error", nullptr, nullptr},
      {"setNavBarLeftItem", {{"color", "#fff"}}, "failure", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + c.options.dump());
    results.clear();
    log.clear();
    page->callModule("navigator", c.operation, {c.options, recorder(results)});
    // The result is compared without pumping, so the module must answer during the call itself.
    EXPECT_EQ(results, (std::vector<os::Value>{c.result}));
    if (!c.tapped) continue;
    h->pump();
    auto* button = h->button(c.tapped);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(dynamic_cast<PLWeexBarButton*>(button), nullptr);
    h->tap(button);
    // The log was emptied before the call, so this also shows that one tap sends exactly one
    // event.
    EXPECT_EQ(log, (std::vector<std::string>{c.event}));
  }
  results.clear();
  page->callModule("navigator", "setNavBarTitle",
                   {os::Value{{"title", "首页"}}, recorder(results)});
  // The second call has no title. It must report the error and leave the title set by the first,
  // which is compared below.
  page->callModule("navigator", "setNavBarTitle", {os::Value::object(), recorder(results)});
  EXPECT_EQ(results, (std::vector<os::Value>{"success", "param_error"}));
  EXPECT_EQ(nav->topViewController()->navigationItem().title(), "首页");
  page->callModule("navigator", "clearNavBarRightItem", {os::Value::object(), recorder(results)});
  EXPECT_EQ(nav->topViewController()->navigationItem().rightBarButtonItem(), nullptr);
  // A button of a page that is gone sends events nobody receives.
  auto left = nav->topViewController()->navigationItem().leftBarButtonItem();
  ASSERT_NE(left, nullptr);
  // Only the page instance is destroyed. Its container and the button stay on screen, so the tap
  // below really reaches a button whose page is gone.
  page->destroy();
  log.clear();
  h->pump();
  h->tap(h->button("取消"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
