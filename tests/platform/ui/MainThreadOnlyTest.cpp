#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/MainThreadViolations.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

#ifndef NDEBUG
// The toolkit's entry points state that they run on the main thread: called from a worker, the
// entry itself (not something deeper) reports it; called on the main thread, nothing is reported.
TEST(MainThreadOnly, ControllerLifeCycleNavigationAndWindowEntriesOffTheMainThreadAreReported) {
  struct Case {
    const char* what;
    const char* function;  // the entry that must report first
    // Sets the scene up on the main thread and gives the operation to run.
    std::function<std::function<void()>(ScreenHarness&)> make;
  };
  const Case cases[] = {
      {"loading a controller's view", "ui::ViewController::view()",
       [](ScreenHarness&) {
         auto controller = std::make_shared<ui::ViewController>();
         return [controller] { controller->view(); };
       }},
      {"an appearance transition", "ui::ViewController::beginAppearanceTransition(",
       [](ScreenHarness&) {
         auto controller = std::make_shared<ui::ViewController>();
         return [controller] { controller->beginAppearanceTransition(true, false); };
       }},
      {"presenting", "ui::ViewController::present(",
       [](ScreenHarness& h) {
         auto root = std::make_shared<ui::ViewController>();
         h.setRoot(root);
         auto shown = std::make_shared<ui::ViewController>();
         return [root, shown] { root->present(shown, false); };
       }},
      {"pushing onto a navigation stack", "ui::NavigationController::pushViewController(",
       [](ScreenHarness& h) {
         auto nav =
             std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
         h.setRoot(nav);
         auto next = std::make_shared<ui::ViewController>();
         return [nav, next] { nav->pushViewController(next, false); };
       }},
      {"giving a window its root", "ui::Window::setRootViewController(",
       [](ScreenHarness&) {
         auto window = std::make_shared<ui::Window>();
         auto root = std::make_shared<ui::ViewController>();
         return [window, root] { window->setRootViewController(root); };
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenHarness h;
    MainThreadViolations violations;
    const auto off = violations.offMainThread(c.make(h));
    ASSERT_FALSE(off.empty());
    EXPECT_NE(off.front().find(c.function), std::string::npos) << off.front();
    EXPECT_TRUE(violations.onMainThread(c.make(h)).empty());
  }
}
#endif

}  // namespace
