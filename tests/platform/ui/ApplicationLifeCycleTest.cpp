// The application loop and the life-cycle calls: what reaches a delegate, in which order, and
// what the system gets back when a delegate leaves an operation out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Application.h"
#include "platform/ui/ApplicationMain.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TabBar.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// The registry makes the delegate through a factory without arguments, so the delegate reaches the
// test's log through this pointer. It must point at a live vector before any handler runs.
std::vector<std::string>* gCalls = nullptr;

// Records every call it implements; the launch stops the loop so ApplicationMain returns.
class RecordingDelegate : public os::Object, public ui::ApplicationDelegate {
 public:
  // The life-cycle calls are callable members filled in here, not overridden methods. One that is
  // left unset counts as an operation the delegate does not implement.
  RecordingDelegate() {
    willFinishLaunchingWithOptions = [](ui::Application&, const ui::LaunchOptions&) {
      gCalls->push_back("willFinish");
      return true;
    };
    didFinishLaunchingWithOptions = [](ui::Application& a, const ui::LaunchOptions&) {
      // The state is logged only when it is already active, so a plain "didFinish" in the expected
      // list also shows that the application was not yet active at this point.
      gCalls->push_back(a.applicationState() == ui::ApplicationState::Active ? "didFinish(active)"
                                                                             : "didFinish");
      // Queued instead of called directly, so the launch can finish first: "active" is logged
      // before the loop stops and "terminate" follows. Returning false below does not hold up
      // these later calls.
      os::MainQueue::async([] { os::RunLoop::main().stop(); });
      return false;
    };
    applicationDidBecomeActive = [](ui::Application&) { gCalls->push_back("active"); };
    applicationWillTerminate = [](ui::Application&) { gCalls->push_back("terminate"); };
  }
};
// Adds nothing, so it differs from its base only in its dynamic type, which is what the exact
// class test has to notice.
class RecordingSubclass : public RecordingDelegate {};

TEST(ApplicationMain, CreatesTheDelegateByNameLaunchesItAndTerminatesWhenTheLoopStops) {
  ScreenHarness h;
  std::vector<std::string> calls;
  gCalls = &calls;
  os::ClassRegistry::shared().registerClass("RecordingDelegate",
                                            [] { return std::make_shared<RecordingDelegate>(); });
  // This call blocks until the queued stop ends the loop, then returns 0.
  EXPECT_EQ(ui::ApplicationMain(0, nullptr, std::nullopt, "RecordingDelegate"), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"willFinish", "didFinish", "active", "terminate"}));
  // The loop does not keep the delegate once it has ended.
  EXPECT_EQ(ui::Application::shared().delegate().lock(), nullptr);

  // An unknown class: the loop runs without a delegate.
  calls.clear();
  // No delegate will be there to stop the loop, so the stop is queued beforehand. Without it the
  // next call would not return.
  os::MainQueue::async([] { os::RunLoop::main().stop(); });
  EXPECT_EQ(ui::ApplicationMain(0, nullptr, std::nullopt, "NoSuchDelegate"), 0);
  EXPECT_TRUE(calls.empty());
  // The vector is local to this test, so the pointer must not outlive it.
  gCalls = nullptr;
}

TEST(ApplicationLifeCycle, UnimplementedCallsGetThePlatformsAnswersAndStatesFollowTheCalls) {
  ScreenHarness h;  // its delegate implements nothing but the window
  auto& app = ui::Application::shared();
  // With no handler set, a launch is answered with true, while opening an address or continuing a
  // user activity is answered with false.
  EXPECT_TRUE(app.deliverLaunch());
  EXPECT_FALSE(app.deliverOpenURL(std::string("scheme://x")));
  EXPECT_FALSE(app.deliverHandleOpenURL(std::string("scheme://x")));
  EXPECT_FALSE(app.deliverUserActivity({}, nullptr));
  bool called = false;
  app.deliverShortcutAction(std::nullopt, [&](bool) { called = true; });
  EXPECT_FALSE(called);  // nobody implements it, so nobody calls the completion

  // Each step starts from the state the one before left: to the background, back to active, then
  // inactive without going to the background.
  h.enterBackground();
  EXPECT_EQ(app.applicationState(), ui::ApplicationState::Background);
  h.enterForeground();
  EXPECT_EQ(app.applicationState(), ui::ApplicationState::Active);
  h.resignActive();
  EXPECT_EQ(app.applicationState(), ui::ApplicationState::Inactive);
}

TEST(ClassRegistry, ExactClassTestRefusesSubclassesAndUnmadeNames) {
  ScreenHarness h;
  auto& registry = os::ClassRegistry::shared();
  registry.registerClass("Recording", [] { return std::make_shared<RecordingDelegate>(); });
  RecordingDelegate plain;
  RecordingSubclass derived;
  // Registering a name only stores a factory; the registry can compare classes once it has made an
  // object under that name. The same object is therefore refused here and accepted after the
  // create call below.
  EXPECT_FALSE(registry.isMemberOfClass(plain, "Recording"));  // nothing made under it yet
  auto made = registry.create("Recording");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(registry.isMemberOfClass(*made, "Recording"));
  EXPECT_TRUE(registry.isMemberOfClass(plain, "Recording"));
  // An instance of a subclass is refused even though it could be used as the registered class; a
  // name that was not registered simply gives false.
  EXPECT_FALSE(registry.isMemberOfClass(derived, "Recording"));
  EXPECT_FALSE(registry.isMemberOfClass(plain, "Elsewhere"));
}

TEST(Appearance, BarsMadeAfterTheLookIsSetTakeIt) {
  ScreenHarness h;
  // Made before the look changes and checked after it. It stays translucent, which shows that a
  // bar reads the shared look when it is made and is not updated later.
  auto before = std::make_shared<ui::NavigationBar>();
  auto& look = ui::Appearance::navigationBar();
  look.translucent = false;
  look.barTintColor = ui::Color::whiteColor();
  ui::TextAttributes title;
  title.foregroundColor = ui::Color::redColor();
  look.titleTextAttributes = title;
  auto after = std::make_shared<ui::NavigationBar>();
  EXPECT_TRUE(before->isTranslucent());
  EXPECT_FALSE(after->isTranslucent());
  EXPECT_EQ(after->barTintColor(), ui::Color::whiteColor());
  EXPECT_EQ(after->titleTextAttributes().foregroundColor, ui::Color::redColor());

  // The item colours are shared in the same way and are set before the bar exists. The second item
  // is selected, so each of the two colours shows on one button.
  ui::Appearance::tabBarItem().normalTitleColor = ui::Color::gray();
  ui::Appearance::tabBarItem().selectedTitleColor = ui::Color::greenColor();
  auto bar = std::make_shared<ui::TabBar>();
  auto first = std::make_shared<ui::TabBarItem>("一", nullptr, nullptr);
  auto second = std::make_shared<ui::TabBarItem>("二", nullptr, nullptr);
  bar->setItems({first, second});
  bar->setSelectedItem(second.get());
  EXPECT_EQ(bar->buttonForItem(first.get())->currentTitleColor(), ui::Color::gray());
  EXPECT_EQ(bar->buttonForItem(second.get())->currentTitleColor(), ui::Color::greenColor());
}

}  // namespace
