// The entry delegate and the launcher, launched as the application loop launches them: a test
// class stands in for the page-script half ("PLAppDelegate"), the native half is the real
// AppDelegate unless a case replaces it.
#include "shell/entry/PLLauncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/ClassRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"
#include "shell/entry/AppDelegate.h"
#include "shell/entry/PLEntryAppDelegate.h"
#include "tests/support/ui/Harness.h"
#include "ui/base/PLStatusBarLandscape.h"

namespace {

// A half that implements every operation it is told to, logs each call under its name and
// answers the open-URL and activity calls as told.
class RecordingHalf : public os::Object, public ui::ApplicationDelegate {
 public:
  // The log is held by reference and shared by both halves, so the order of its entries is the
  // order in which the halves were reached.
  RecordingHalf(std::string name, std::vector<std::string>& log, bool withWindow)
      : name_(std::move(name)), log_(log) {
    // Without this window() answers null, which is how a test plays a half that has nothing to
    // show.
    if (withWindow) window_ = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    didFinishLaunchingWithOptions = [this](ui::Application&, const ui::LaunchOptions&) {
      note("launch");
      return false;  // the entry delegate answers YES whatever the halves say
    };
    applicationDidReceiveMemoryWarning = [this](ui::Application&) { note("memory"); };
    openURLOptions = [this](ui::Application&, const std::optional<std::string>& url,
                            const os::Value&) {
      note("open " + url.value_or("nil"));
      return false;
    };
    // The answer is read from the field at the time of the call, so a test can change it after the
    // launch.
    continueUserActivity = [this](ui::Application&, const ui::UserActivity&, RestorationHandler) {
      note("activity");
      return continues;
    };
    didReceiveRemoteNotificationFetchCompletionHandler =
        [this](ui::Application&, const os::Value&,
               std::function<void(ui::BackgroundFetchResult)> done) {
          // The completion may be empty. NoData is chosen to differ from what the real native half
          // reports, so the results tell who answered.
          note("remote");
          if (done) done(ui::BackgroundFetchResult::NoData);
        };
  }
  std::shared_ptr<ui::Window> window() const override { return window_; }
  bool continues = false;

 private:
  void note(const std::string& what) { log_.push_back(name_ + ": " + what); }
  std::string name_;
  std::vector<std::string>& log_;
  std::shared_ptr<ui::Window> window_;
};

class EntryLaunch : public ::testing::Test {
 protected:
  // The page-script half; the native one too when `nativeStandIn` (else the real AppDelegate).
  void registerHalves(bool pageWindow, bool nativeStandIn, bool nativeWindow = false) {
    // Replaces the class behind the name the launcher looks up. It has to happen before the
    // launch, since the halves are made once and then kept.
    auto& registry = os::ClassRegistry::shared();
    registry.registerClass("PLAppDelegate", [this, pageWindow] {
      return std::make_shared<RecordingHalf>("page", log, pageWindow);
    });
    if (nativeStandIn)
      registry.registerClass("AppDelegate", [this, nativeWindow] {
        return std::make_shared<RecordingHalf>("native", log, nativeWindow);
      });
  }
  // Index 0 is the page-script half and 1 the native one. The result is null beyond the end of the
  // list, and also when the half is the real AppDelegate instead of a recording one.
  std::shared_ptr<RecordingHalf> half(size_t index) {
    auto halves = PLLauncher::defaultLauncher().launchInfo();
    return index < halves.size() ? std::dynamic_pointer_cast<RecordingHalf>(halves[index])
                                 : nullptr;
  }

  Harness h;
  std::vector<std::string> log;
};

TEST_F(EntryLaunch, ReachesThePageScriptHalfFirstAndShowsTheNativeWindow) {
  // While the page-script half launches, the native half has made no window yet.
  bool nativeWindowDuringPageLaunch = true;
  // Registered by hand here, since the page half must look at the launcher in the middle of its
  // own launch. AppDelegate is left alone, so the real one is used.
  os::ClassRegistry::shared().registerClass("PLAppDelegate", [&] {
    auto page = std::make_shared<RecordingHalf>("page", log, true);
    // Replaces the recording handler. The flag it sets begins as true, so the check after the
    // launch also fails if this handler is never called.
    page->didFinishLaunchingWithOptions = [&](ui::Application&, const ui::LaunchOptions&) {
      auto halves = PLLauncher::defaultLauncher().launchInfo();
      nativeWindowDuringPageLaunch = halves.size() == 2 && halves[1]->window() != nullptr;
      return true;
    };
    return page;
  });
  EXPECT_TRUE(h.launch("PLEntryAppDelegate"));
  EXPECT_FALSE(nativeWindowDuringPageLaunch);

  auto halves = PLLauncher::defaultLauncher().launchInfo();
  ASSERT_EQ(halves.size(), 2u);
  auto native = std::dynamic_pointer_cast<AppDelegate>(halves[1]);
  ASSERT_NE(native, nullptr);
  ASSERT_NE(native->window(), nullptr);
  // Both halves have a window here, so the checks below show that the native one wins and not
  // merely that it is the only one.
  EXPECT_NE(native->window(), halves[0]->window());
  EXPECT_EQ(ui::Application::shared().keyWindowPtr(), native->window());
  EXPECT_FALSE(native->window()->isHidden());
  EXPECT_EQ(h.appDelegate->window(), native->window());
}

TEST_F(EntryLaunch, ShowsThePageScriptWindowWhenTheNativeHalfHasNone) {
  registerHalves(/*pageWindow=*/true, /*nativeStandIn=*/true, /*nativeWindow=*/false);
  EXPECT_TRUE(h.launch("PLEntryAppDelegate"));
  // Both halves answered false to the launch, yet both were reached, the page-script half first,
  // and the launch as a whole still answered YES.
  EXPECT_EQ(log, (std::vector<std::string>{"page: launch", "native: launch"}));
  ASSERT_NE(half(0), nullptr);
  EXPECT_EQ(ui::Application::shared().keyWindowPtr(), half(0)->window());
}

TEST_F(EntryLaunch, WithoutEitherHalfOpenURLStillAnswersAndTheWindowIsTheKeyWindow) {
  auto& registry = os::ClassRegistry::shared();
  // A factory that gives null stands for a missing class. The launcher leaves such a half out of
  // its list instead of keeping an empty entry.
  registry.registerClass("PLAppDelegate", [] { return nullptr; });
  registry.registerClass("AppDelegate", [] { return nullptr; });
  EXPECT_TRUE(h.launch("PLEntryAppDelegate"));
  EXPECT_TRUE(PLLauncher::defaultLauncher().launchInfo().empty());
  EXPECT_TRUE(h.openApplicationURL(std::string("any://thing")));
  // With no half to ask for a window, the launcher falls back to the key window.
  EXPECT_EQ(PLLauncher::defaultLauncher().window(), ui::Application::shared().keyWindowPtr());
}

TEST_F(EntryLaunch, OpenURLAnswersByTheAddressAloneAndNilReachesNobody) {
  registerHalves(false, true, true);
  h.launch("PLEntryAppDelegate");
  // Drops the launch entries, so the log holds only what the opened address causes.
  log.clear();
  // Both halves say no and the answer is still YES: it depends on there being an address, not on
  // what the halves reply.
  EXPECT_TRUE(h.openApplicationURL(std::string("unknown://x")));
  EXPECT_EQ(log, (std::vector<std::string>{"page: open unknown://x", "native: open unknown://x"}));
  log.clear();
  EXPECT_FALSE(h.openApplicationURL(std::nullopt));
  EXPECT_FALSE(ui::Application::shared().deliverHandleOpenURL(std::nullopt));
  EXPECT_TRUE(log.empty());
}

TEST_F(EntryLaunch, UserActivityStopsAtTheFirstHalfAnsweringYes) {
  struct Case {
    bool pageContinues, nativeContinues, answer;
    std::vector<std::string> reached;
  };
  // In the first case the native half would accept too, but is not asked, as the page-script half
  // already has. Only when both decline is the answer NO.
  const Case cases[] = {
      {true, true, true, {"page: activity"}},
      {false, true, true, {"page: activity", "native: activity"}},
      {false, false, false, {"page: activity", "native: activity"}},
  };
  registerHalves(false, true, true);
  h.launch("PLEntryAppDelegate");
  for (const auto& c : cases) {
    // The same two halves serve all the cases; only their answers change, so one launch is enough.
    half(0)->continues = c.pageContinues;
    half(1)->continues = c.nativeContinues;
    log.clear();
    EXPECT_EQ(ui::Application::shared().deliverUserActivity({}, nullptr), c.answer);
    EXPECT_EQ(log, c.reached);
  }
}

TEST_F(EntryLaunch, MemoryWarningReachesOnlyThePageScriptHalfAndFetchesShareOneCompletion) {
  registerHalves(false, false);
  h.launch("PLEntryAppDelegate");
  log.clear();
  h.memoryWarning();
  EXPECT_EQ(log, (std::vector<std::string>{"page: memory"}));

  // The real native half forwards the fetch to the push service, which reports new data.
  std::vector<ui::BackgroundFetchResult> results;
  ui::Application::shared().deliverRemoteNotification(
      os::Value{{"type", "1"}}, [&](ui::BackgroundFetchResult r) { results.push_back(r); });
  // The one completion is called twice, once by each half and in their order: NoData from the
  // page-script half, then NewData from the native one.
  EXPECT_EQ(results, (std::vector<ui::BackgroundFetchResult>{ui::BackgroundFetchResult::NoData,
                                                             ui::BackgroundFetchResult::NewData}));
}

TEST_F(EntryLaunch, OrientationFollowsTheLandscapeFlagThatScreensSet) {
  registerHalves(false, false);
  h.launch("PLEntryAppDelegate");
  auto& app = ui::Application::shared();
  auto* entry = dynamic_cast<PLEntryAppDelegate*>(h.appDelegate.get());
  ASSERT_NE(entry, nullptr);
  // The answer is a set of bits. Here it is 2, and with the flag set it becomes 10, which is 2 +
  // 8: the orientation allowed before stays and one more is added.
  EXPECT_EQ(app.supportedInterfaceOrientationsForWindow(h.window.get()), 2u);
  PLSetIsStatusBarLandscape(true);  // as a wide screen does when it appears
  EXPECT_TRUE(entry->isStatusBarLandscape());
  EXPECT_EQ(app.supportedInterfaceOrientationsForWindow(h.window.get()), 10u);
  // The flag is shared state outside the delegate, so clearing it checks the way back and also
  // leaves it unset afterwards.
  PLSetIsStatusBarLandscape(false);
  EXPECT_EQ(app.supportedInterfaceOrientationsForWindow(h.window.get()), 2u);
}

TEST_F(EntryLaunch, HalvesAreMadeOnceAndLaunchInfoIsACopy) {
  registerHalves(false, true);
  auto& launcher = PLLauncher::defaultLauncher();
  EXPECT_TRUE(launcher.launchInfo().empty());
  // Started directly, without the application, to show that a second start makes no further
  // halves: the list holds two, not four.
  launcher.startLaunch();
  launcher.startLaunch();
  auto copy = launcher.launchInfo();
  ASSERT_EQ(copy.size(), 2u);
  // Emptying the returned list must leave the launcher's own untouched.
  copy.clear();
  EXPECT_EQ(launcher.launchInfo().size(), 2u);
}

}  // namespace
