#include "ui/base/PLLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"
#include "tests/support/platform/MainThreadViolations.h"

namespace {

// The application's own resources, where the loading animations are: the build copies them
// beside the test programs.
std::string applicationResources() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources")
      .string();
}

// Points the bundle at a resources folder for the life of a test.
struct ResourcesAt {
  explicit ResourcesAt(const std::string& path) { os::Bundle::setResourcesPath(path); }
  ~ResourcesAt() { os::Bundle::setResourcesPath(""); }
};

ui::Rect frameInWindow(const ui::View& view) {
  return view.convertRectTo(view.bounds(), nullptr);
}

void expectFrame(const ui::Rect& actual, const ui::Rect& expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << ui::toString(actual);
  EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << ui::toString(actual);
  EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << ui::toString(actual);
  EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << ui::toString(actual);
}

// A harness over the application's resources, on the 375 x 812 phone with a notch (safe area
// 44 at the top, 34 at the bottom).
class PLLoadingTest : public TestFixture {
 protected:
  bool shown() {
    h.pump();
    auto back = PLLoading::sharedInstance().backView();
    return back && h.isVisible(back.get());
  }
  // The box and the label of the shown indicator.
  ui::View* box() { return PLLoading::sharedInstance().backView()->subviews().at(0).get(); }
  ui::Label* text() {
    auto* back = PLLoading::sharedInstance().backView().get();
    return h.find<ui::Label>([&](const ui::Label& l) { return l.isDescendantOf(back); });
  }

  ResourcesAt resources_{applicationResources()};
  Harness h;
};

TEST_F(PLLoadingTest, LightStyleLeavesTheNavigationBarFree) {
  PLLoading::showLoadingHUD(nullptr, 1);
  ASSERT_TRUE(shown());
  auto& loading = PLLoading::sharedInstance();
  // White from 44 points below the safe-area top down to the safe-area bottom.
  expectFrame(frameInWindow(*loading.backView()), ui::Rect(0, 88, 375, 778 - 88));
  EXPECT_EQ(loading.backView()->backgroundColor(), ui::Color::whiteColor());
  // The 150-point box, centred and raised by a twelfth of the screen height.
  ui::Rect boxFrame = frameInWindow(*box());
  EXPECT_EQ(boxFrame.size, (ui::Size{150, 150}));
  EXPECT_DOUBLE_EQ(boxFrame.center().x, 187.5);
  EXPECT_NEAR(boxFrame.center().y, 88 + 690 / 2.0 - 812 / 12.0, 1e-9);
  EXPECT_EQ(box()->backgroundColor(), ui::Color::clear());
  EXPECT_EQ(loading.animationView()->animationName(), "loadingGreen");
  EXPECT_TRUE(loading.animationView()->isAnimationPlaying());
  EXPECT_TRUE(loading.animationView()->loopAnimation());
  ASSERT_NE(text(), nullptr);
  EXPECT_EQ(text()->text(), "奋力加载中...");
  EXPECT_EQ(text()->textColor(), ui::Color::black());
  EXPECT_EQ(text()->font().name(), "PingFangSC-Semibold");
  // The text lies 75 points below the top of the animation area, inside the box.
  ui::Rect area = frameInWindow(*loading.animationView());
  expectFrame(frameInWindow(*text()), ui::Rect(area.center().x - 55, area.minY() + 75, 110, 20));
  EXPECT_TRUE(boxFrame.contains(frameInWindow(*text())));
  // The screen below takes no touches while it is shown.
  EXPECT_TRUE(h.window->hitTest({187, 400})->isDescendantOf(loading.backView().get()));
}

TEST_F(PLLoadingTest, DarkStyleCoversTheWholeSafeArea) {
  PLLoading::showLoadingHUD("提交中", 0);
  ASSERT_TRUE(shown());
  auto& loading = PLLoading::sharedInstance();
  expectFrame(frameInWindow(*loading.backView()), ui::Rect(0, 44, 375, 778 - 44));
  EXPECT_EQ(loading.backView()->backgroundColor(), ui::Color::clear());
  EXPECT_EQ(box()->backgroundColor(), ui::Color(0, 0, 0, 0.5));
  EXPECT_EQ(loading.animationView()->animationName(), "loadingWhite");
  EXPECT_EQ(text()->text(), "提交中");
  EXPECT_EQ(text()->textColor(), ui::Color::whiteColor());
  EXPECT_NEAR(frameInWindow(*text()).minY(), frameInWindow(*loading.animationView()).minY() + 85,
              1e-6);
}

TEST_F(PLLoadingTest, AnOffsetMovesTheTopAndAPlainScreenLeavesRoomForTheStatusBar) {
  PLLoading::showLoadingHUD("", 1, 10);
  ASSERT_TRUE(shown());
  EXPECT_EQ(frameInWindow(*PLLoading::sharedInstance().backView()).minY(), 44 + 10);
  PLLoading::dismissLoadingHUD();
  EXPECT_FALSE(shown());

  // Without a notch the safe area is as tall as the screen: 64 below its top, or offset + 20.
  ui::Screen::main().setSize({375, 667});
  ui::Screen::main().setSafeAreaInsets({});
  PLLoading::showLoadingHUD("", 2);
  ASSERT_TRUE(shown());
  expectFrame(frameInWindow(*PLLoading::sharedInstance().backView()),
              ui::Rect(0, 64, 375, 667 - 64));
  EXPECT_EQ(PLLoading::sharedInstance().backView()->backgroundColor(), ui::Color::clear());
  PLLoading::dismissLoadingHUD();
  EXPECT_FALSE(shown());
  PLLoading::showLoadingHUD("", 2, 30);
  ASSERT_TRUE(shown());
  EXPECT_EQ(frameInWindow(*PLLoading::sharedInstance().backView()).minY(), 50);
}

TEST_F(PLLoadingTest, AShowWhileShownComesBackWithTheNewTextAndStyleWithoutTheOffset) {
  PLLoading::showLoadingHUD("第一次", 0);
  ASSERT_TRUE(shown());
  PLLoading::showLoadingHUD("第二次", 1, 30);
  EXPECT_FALSE(shown());
  h.advance(0.01);
  ASSERT_TRUE(shown());
  EXPECT_EQ(text()->text(), "第二次");
  EXPECT_EQ(PLLoading::sharedInstance().backView()->backgroundColor(), ui::Color::whiteColor());
  EXPECT_EQ(frameInWindow(*PLLoading::sharedInstance().backView()).minY(), 88);
}

TEST_F(PLLoadingTest, ADismissFollowedByAShowInTheSameTurnShowsAgainAfterTheRemovals) {
  PLLoading::showLoadingHUD("加载", 0);
  ASSERT_TRUE(shown());
  PLLoading::dismissLoadingHUD();
  PLLoading::showLoadingHUD("再次加载", 0);  // still playing: dismissed again, shown later
  EXPECT_FALSE(shown());
  h.advance(0.01);
  ASSERT_TRUE(shown());
  EXPECT_EQ(text()->text(), "再次加载");
}

// A load that ends before the second show comes back (a page from the cache) must not leave the
// indicator over the screen.
TEST_F(PLLoadingTest, ADismissBeforeTheSecondShowComesBackKeepsItHidden) {
  PLLoading::showLoadingHUD("加载", 1);
  ASSERT_TRUE(shown());
  PLLoading::showLoadingHUD(std::nullopt, 1);
  PLLoading::dismissLoadingHUD();
  h.advance(1);
  EXPECT_FALSE(shown());
  PLLoading::showLoadingHUD("再次加载", 1);
  EXPECT_TRUE(shown());
}

TEST_F(PLLoadingTest, WatchdogHidesAShowThatNobodyDismissed) {
  PLLoading::showLoadingHUD("", 0);
  h.advance(60.9);
  EXPECT_TRUE(shown());
  h.advance(0.2);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(PLLoading::sharedInstance().animationView()->isAnimationPlaying());
  EXPECT_TRUE(PLLoading::sharedInstance().showDismissShouldInfo().empty());
}

TEST_F(PLLoadingTest, WatchdogOfADismissedShowLeavesALaterOne) {
  PLLoading::showLoadingHUD("", 0);
  h.advance(5);
  PLLoading::dismissLoadingHUD();
  EXPECT_FALSE(shown());
  h.advance(45);
  PLLoading::showLoadingHUD("", 0);
  h.advance(60.9);  // 110.9 s: the first watchdog has passed its dismissed entry
  EXPECT_TRUE(shown());
  h.advance(0.2);
  EXPECT_FALSE(shown());
}

TEST_F(PLLoadingTest, SessionEndAndOtherThreadsDismissIt) {
  for (const char* name :
       {"com.tokeninvalid.notification.pelor", "com.tokenexpired.notification.pelor",
        "com.userisforbidden.notification.pelor"}) {
    PLLoading::showLoadingHUD("", 0);
    ASSERT_TRUE(shown()) << name;
    os::NotificationCenter::defaultCenter().post(name);
    EXPECT_FALSE(shown()) << name;
  }
  PLLoading::showLoadingHUD("", 0);
  ASSERT_TRUE(shown());
  std::thread worker([] { PLUIServices::dismissLoading(); });
  worker.join();
  EXPECT_FALSE(shown());
}

TEST(PLLoadingResources, AMissingAnimationStillShowsTheText) {
  ResourcesAt nowhere("/nonexistent/pl-resources");
  Harness h;
  PLLoading::showLoadingHUD("无动画", 0);
  h.pump();
  EXPECT_FALSE(PLLoading::sharedInstance().animationView()->hasAnimation());
  EXPECT_NE(h.label("无动画"), nullptr);
}

TEST(PLLoadingErrors, TellsTheRequestLayersFixedFailureTexts) {
  PLLoading loading;
  EXPECT_TRUE(loading.isErrorFromSearveWithErrMag("服务器数据异常!"));
  EXPECT_TRUE(loading.isErrorFromSearveWithErrMag("网络异常，请检查网络！"));
  EXPECT_TRUE(loading.isErrorFromSearveWithErrMag("请求超时，请稍后再试！"));
  EXPECT_TRUE(loading.isErrorFromSearveWithErrMag("数据解析异常！"));
  EXPECT_FALSE(loading.isErrorFromSearveWithErrMag("服务器数据异常！"));  // full-width mark
  EXPECT_FALSE(loading.isErrorFromSearveWithErrMag(""));
}

TEST_F(PLLoadingTest, InPlaceViewStopsEverySixtyOneSecondsAfterEachShow) {
  auto area = std::make_shared<PLLoadingView>(ui::Rect(0, 100, 375, 300));
  h.window->addSubview(area);
  area->showLoadingHUD("", 2);  // the text as given, no default
  h.pump();
  ASSERT_TRUE(area->animationView());
  expectFrame(area->backView()->frame(), ui::Rect(0, 0, 375, 300));
  EXPECT_EQ(area->backView()->backgroundColor(), ui::Color::whiteColor());
  EXPECT_TRUE(area->animationView()->isAnimationPlaying());
  EXPECT_EQ(
      h.find<ui::Label>([&](const ui::Label& l) { return l.isDescendantOf(area.get()); })->text(),
      "");

  h.advance(30);
  auto builtOnce = area->backView();
  area->showLoadingHUD("", 2);  // the first show's stop still comes at 61 s
  EXPECT_EQ(area->backView(), builtOnce);
  h.advance(31.1);
  EXPECT_FALSE(area->animationView()->isAnimationPlaying());

  area->showLoadingHUD("", 2);
  EXPECT_TRUE(area->animationView()->isAnimationPlaying());
  os::NotificationCenter::defaultCenter().post("com.tokenexpired.notification.pelor");
  EXPECT_FALSE(area->animationView()->isAnimationPlaying());
  EXPECT_TRUE(h.isVisible(area->backView().get()));  // the views stay
}

#ifndef NDEBUG
// Showing is main-thread only; dismissing may come from a request's worker and passes itself to
// the main queue, so it is not reported.
TEST_F(PLLoadingTest, ShowIsMainThreadOnlyWhileDismissHopsToTheMainQueue) {
  MainThreadViolations violations;
  EXPECT_TRUE(violations.onMainThread([] { PLLoading::showLoadingHUD("提交中", 0); }).empty());
  ASSERT_TRUE(shown());
  EXPECT_TRUE(violations.offMainThread([] { PLLoading::dismissLoadingHUD(); }).empty());
  EXPECT_FALSE(shown());

  const auto off = violations.offMainThread([] { PLLoading::showLoadingHUD("提交中", 0); });
  ASSERT_FALSE(off.empty());
  EXPECT_NE(off.front().find("PLLoading::show("), std::string::npos) << off.front();
}
#endif

}  // namespace

// A screen left while its load runs never gets the answer that would dismiss the indicator: the
// indicator goes with the screen it was shown over, at the next touch or half a second later,
// and stays while that screen lives.
TEST_F(PLLoadingTest, TheScreenItWasShownOverGoingTakesItAway) {
  enum class Then { Touch, Wait };
  for (Then then : {Then::Touch, Then::Wait}) {
    SCOPED_TRACE(then == Then::Touch ? "touch" : "wait");
    auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(stack);
    std::weak_ptr<ui::ViewController> loading;
    {
      auto screen = std::make_shared<ui::ViewController>();
      loading = screen;
      stack->pushViewController(screen, false);
      h.pump();
    }
    PLLoading::showLoadingHUD(nullptr, 1);
    ASSERT_TRUE(shown());
    h.advance(1);
    EXPECT_TRUE(shown());  // its screen is still there
    auto cover = PLLoading::sharedInstance().backView();
    EXPECT_TRUE(h.window->hitTest({187, 400})->isDescendantOf(cover.get()));

    stack->popViewController(false);
    h.advance(0.01);
    ASSERT_TRUE(loading.expired());
    if (then == Then::Touch) {
      ui::View* hit = h.window->hitTest({187, 400});
      EXPECT_TRUE(hit && !hit->isDescendantOf(cover.get()));
    } else {
      h.advance(0.5);
    }
    EXPECT_FALSE(shown());
  }
}
