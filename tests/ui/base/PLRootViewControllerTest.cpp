#include "ui/base/PLRootViewController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/media/PLColor.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "platform/os/Bundle.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/platform/MainThreadViolations.h"
#include "tests/support/ui/Harness.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLRequestIdStatusView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/base/PLRootTableBackViewController.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/base/PLToast.h"

// Screens of the kinds that derive from the bases.
class SampleBackScreen : public PLRootBackViewController {};
class SampleTableScreen : public PLRootTableBackViewController {};

// A screen that adds a cover over its whole view after the base has built the empty state.
class CoveredScreen : public PLRootBackViewController {
 public:
  void viewDidLoad() override {
    PLRootBackViewController::viewDidLoad();
    cover = std::make_shared<ui::View>(view()->bounds());
    view()->addSubview(cover);
  }
  std::shared_ptr<ui::View> cover;
};

// A screen that blocks the swipe back where the base says, as a few feature screens do.
class SwipeGuardedScreen : public PLRootBackViewController {
 public:
  void viewDidAppear(bool animated) override {
    PLRootBackViewController::viewDidAppear(animated);
    navigationController()->interactivePopGestureRecognizer().setDelegate(
        std::shared_ptr<ui::GestureRecognizerDelegate>(
            weakSelf<SwipeGuardedScreen>().lock(),
            static_cast<ui::GestureRecognizerDelegate*>(this)));
  }
};

// The application delegate's side of the landscape flag.
class LandscapeFlag : public PLStatusBarLandscapeHolder {
 public:
  void setIsStatusBarLandscape(bool landscape) override { values.push_back(landscape); }
  std::vector<bool> values;
};

namespace {

std::string applicationResources() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources").string();
}

// Points the bundle at the application's resources (texts and images) for a test.
struct ApplicationResources {
  ApplicationResources() { os::Bundle::setResourcesPath(applicationResources()); }
  ~ApplicationResources() { os::Bundle::setResourcesPath(""); }
};

// A navigation stack with a plain root screen, ready to push onto.
struct Stack {
  Harness& h;
  std::shared_ptr<ui::NavigationController> nav;
  explicit Stack(Harness& harness)
      : h(harness),
        nav(std::make_shared<ui::NavigationController>(std::make_shared<PLRootViewController>())) {
    h.setRoot(nav);
  }
  void push(const std::shared_ptr<ui::ViewController>& screen) {
    nav->pushViewController(screen, true);
    h.advance(0.5);
  }
  void tapBack(ui::ViewController& screen) {
    h.tap(screen.navigationItem().leftBarButtonItems().at(0)->view());
    h.advance(0.5);
  }
};

TEST(PLRootViewController, ABackScreenIsMarkedOnScreenWhileShownAndForgottenOnceGone) {
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  std::weak_ptr<SampleBackScreen> weak = screen;
  stack.push(screen);
  auto& states = PLToast::shareInstance().viewControllersStateDic();
  EXPECT_EQ(states["SampleBackScreen"], "1");
  PLToast::shareInstance().showMessage("已保存", *screen);
  EXPECT_EQ(h.toast(), "已保存");

  EXPECT_FALSE(screen->hasPopViewController());
  stack.tapBack(*screen);
  EXPECT_TRUE(screen->hasPopViewController());
  EXPECT_EQ(stack.nav->topViewController(), stack.nav->viewControllers().front().get());
  EXPECT_EQ(states["SampleBackScreen"], "0");

  screen.reset();
  // The stack keeps the screen it popped last until the next pop.
  stack.push(std::make_shared<PLRootViewController>());
  stack.nav->popViewController(false);
  h.pump();
  ASSERT_TRUE(weak.expired());
  EXPECT_EQ(PLToast::shareInstance().viewControllersStateDic().count("SampleBackScreen"), 0u);
}

TEST(PLRootViewController, AShownScreenIsPortraitWithItsContentInsideTheSafeArea) {
  Harness h;
  auto flag = std::make_shared<LandscapeFlag>();
  flag->values.push_back(true);
  PLInstallStatusBarLandscapeHolder(flag);
  ui::Application::shared().setApplicationSupportsShakeToEdit(true);
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  stack.push(screen);
  EXPECT_EQ(flag->values.back(), false);
  EXPECT_FALSE(screen->shouldAutorotate());
  EXPECT_EQ(screen->supportedInterfaceOrientations(), ui::OrientationMaskPortrait);
  EXPECT_FALSE(ui::Application::shared().applicationSupportsShakeToEdit());
  EXPECT_TRUE(screen->isFirstResponder());

  auto content = screen->plView();
  EXPECT_EQ(screen->plView(), content);  // built once
  h.pump();
  EXPECT_EQ(content->frame(), screen->view()->bounds().inset(screen->view()->safeAreaInsets()));
  EXPECT_GT(content->frame().origin.y, 0);  // below the bar

  auto& bar = stack.nav->navigationBar();
  EXPECT_EQ(bar.titleTextAttributes().foregroundColor, PLColorFromHex("#333333"));
  ASSERT_TRUE(bar.shadowImage());
  // A half-point grey line the width of the screen.
  EXPECT_EQ(bar.shadowImage()->size().width, 375);
  EXPECT_LT(bar.shadowImage()->size().height, 1);
  EXPECT_EQ(bar.shadowImage()->pixelAt(0, 0), PLColorFromHex("#F0F0F0"));
  ASSERT_TRUE(bar.standardAppearance());
  EXPECT_EQ(bar.standardAppearance()->shadowColor, ui::Color::clear());

  screen->initBarButtonWithTitle("工单详情");
  auto* title = h.label("工单详情");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->frame().size.height, 28);
  EXPECT_EQ(title->font().name(), "PingFangSC-Semibold");
}

TEST(PLRootViewController, ATableScreenHasNoPageStateSoItsToastsNeverShow) {
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleTableScreen>();
  stack.push(screen);
  EXPECT_EQ(PLToast::shareInstance().viewControllersStateDic().count("SampleTableScreen"), 0u);
  PLToast::shareInstance().showMessage("已保存", *screen);
  EXPECT_EQ(h.toast(), "");
  EXPECT_EQ(screen->tableView()->sectionHeaderHeight(), 16);
}

TEST(PLRootViewController, TheEmptyStateShowsCentredAboveTheMiddleInFrontOfTheScreensViews) {
  ApplicationResources resources;
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<CoveredScreen>();
  stack.push(screen);
  auto empty = screen->noContentView();
  EXPECT_TRUE(screen->hiddenNoContentView());
  EXPECT_FALSE(h.isVisible(empty.get()));
  EXPECT_EQ(screen->view()->backgroundColor(), ui::Color::whiteColor());

  screen->setHiddenNoContentView(false);
  ASSERT_TRUE(h.label("暂无内容"));
  EXPECT_EQ(empty->noContentImgView()->image()->name(), "no_messageMark");
  const ui::Rect root = screen->view()->convertRectTo(screen->view()->bounds(), nullptr);
  const ui::Rect frame = empty->convertRectTo(empty->bounds(), nullptr);
  EXPECT_EQ(frame.size, (ui::Size{200, 150}));
  EXPECT_DOUBLE_EQ(frame.midX(), root.midX());
  EXPECT_DOUBLE_EQ(frame.midY(), root.midY() - 812.0 / 20);
  // In front of the cover added after the base built it: a tap reaches it.
  int retries = 0;
  empty->setClicked([&] { ++retries; });
  EXPECT_TRUE(h.label("网络不给力，点击重新加载"));
  EXPECT_EQ(empty->noContentImgView()->image()->name(), "no_requestFailure");

  // The empty texts come back, the retry block stays.
  screen->setHiddenNoContentView(false);
  EXPECT_TRUE(h.label("暂无内容"));
  h.tap(empty.get());
  EXPECT_EQ(retries, 1);
}

TEST(PLRootViewController, AScreenThatGuardsTheSwipeBackRefusesItOnlyInTheMiddleBand) {
  struct Case {
    double y;
    bool pops;
  };
  for (const Case& c : {Case{100, true}, Case{200, false}, Case{300, true}}) {
    SCOPED_TRACE(c.y);
    Harness h;
    Stack stack(h);
    auto screen = std::make_shared<SwipeGuardedScreen>();
    stack.push(screen);
    h.drag({5, c.y}, {300, c.y}, 0.3);
    h.advance(0.5);
    EXPECT_EQ(stack.nav->topViewController() != screen.get(), c.pops);
  }
}

TEST(PLRootViewController, TheSwipeBackWorksDespiteTheCustomBackItem) {
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  stack.push(screen);
  EXPECT_TRUE(stack.nav->interactivePopGestureRecognizer().delegate().expired());
  h.drag({5, 200}, {300, 200}, 0.3);
  h.advance(0.5);
  EXPECT_NE(stack.nav->topViewController(), screen.get());
}

TEST(PLRootViewController, OnlyTheBackScreensPopDismissesAPlayingLoadingIndicator) {
  struct Case {
    const char* what;
    std::shared_ptr<ui::ViewController> screen;
    bool dismisses;
  };
  for (const Case& c : {Case{"back screen", std::make_shared<SampleBackScreen>(), true},
                        Case{"table back screen", std::make_shared<SampleTableScreen>(), false}}) {
    SCOPED_TRACE(c.what);
    ApplicationResources resources;
    Harness h;
    Stack stack(h);
    stack.push(c.screen);
    // The light style leaves the bar, and so the back button, uncovered.
    PLLoading::showLoadingHUD(std::string("加载中"), 1);
    h.pump();
    ASSERT_TRUE(PLLoading::sharedInstance().animationView()->isAnimationPlaying());
    stack.tapBack(*c.screen);
    EXPECT_NE(stack.nav->topViewController(), c.screen.get());
    auto backdrop = PLLoading::sharedInstance().backView();
    EXPECT_EQ(backdrop && backdrop->window() != nullptr, !c.dismisses);
    PLLoading::dismissLoadingHUD();
    h.pump();
  }
}

// The back button's arrow is drawn inside the button: a tap anywhere on what a person sees as
// the back control reaches it (an arrow larger than the bar spilled over the title and content,
// where taps on it went to other views).
TEST(PLRootViewController, TheBackArrowIsDrawnWhereItsButtonTakesTaps) {
  ApplicationResources resources;
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  stack.push(screen);
  auto* back =
      dynamic_cast<ui::Button*>(screen->navigationItem().leftBarButtonItems().at(0)->view().get());
  ASSERT_TRUE(back);
  const ui::ImageView& arrow = back->imageView();
  ASSERT_TRUE(arrow.image());
  const ui::Rect drawn = arrow.convertRectTo(arrow.bounds(), nullptr);
  const ui::Rect bar =
      stack.nav->navigationBar().convertRectTo(stack.nav->navigationBar().bounds(), nullptr);
  EXPECT_TRUE(bar.contains(drawn)) << "the arrow is " << drawn.width() << " x " << drawn.height()
                                   << " at " << drawn.minX() << ", " << drawn.minY();
  for (ui::Point corner : {ui::Point{drawn.minX() + 1, drawn.minY() + 1},
                           ui::Point{drawn.maxX() - 1, drawn.minY() + 1},
                           ui::Point{drawn.minX() + 1, drawn.maxY() - 1},
                           ui::Point{drawn.maxX() - 1, drawn.maxY() - 1}}) {
    ui::View* hit = h.window->hitTest(corner, nullptr);
    bool onBack = false;
    for (ui::View* v = hit; v; v = v->superview()) onBack = onBack || v == back;
    EXPECT_TRUE(onBack) << "at " << corner.x << ", " << corner.y;
  }
  stack.tapBack(*screen);
  EXPECT_EQ(stack.nav->topViewController(), stack.nav->viewControllers().front().get());
}

ui::Label* shownLabel(Harness& h, const std::string& text) {
  return h.find<ui::Label>([&](const ui::Label& l) { return l.text() == text; });
}

// Ten is what the request layer keeps; the last stored is the newest.
void storeTimings(int count) {
  for (int i = 0; i < count; ++i)
    PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(
        "/api/" + std::to_string(i), "req-" + std::to_string(i), std::to_string(1700000000000 + i));
}

TEST(PLRootViewControllerShake, ShowsTheNewestRequestIdAndCopyPutsItOnThePasteboard) {
  ApplicationResources resources;
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  stack.push(screen);
  os::UserDefaults::standard().setBool(kPLShakeShowsRequestIdKey, true);
  storeTimings(10);

  h.shake();
  h.shake();  // the same pop-up, refilled
  auto popups = h.findAll<PLRequestIdStatusView>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(h.label("req-9"));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(shownLabel(h, "req-" + std::to_string(i)));
  EXPECT_EQ(popups[0]->frame(), ui::Rect(0, 0, 375, 812));
  EXPECT_EQ(
      popups[0]->statusTableView()->convertRectTo(popups[0]->statusTableView()->bounds(), nullptr),
      ui::Rect((375 - 220) / 2.0, (812 - 44) / 2.0, 220, 44));

  h.tap(h.button("复制"));
  EXPECT_EQ(ui::Pasteboard::general().string(), "req-9");
  EXPECT_EQ(h.find<PLRequestIdStatusView>(), nullptr);
  EXPECT_EQ(h.toast(), "复制成功");
}

TEST(PLRootViewControllerShake, DoesNothingWithTheSwitchOffOrWithoutTimings) {
  ApplicationResources resources;
  struct Case {
    const char* what;
    bool switchOn;
    int timings;
  };
  for (const Case& c : {Case{"switch off", false, 10}, Case{"no timings", true, 0}}) {
    SCOPED_TRACE(c.what);
    Harness h;
    Stack stack(h);
    stack.push(std::make_shared<SampleBackScreen>());
    os::UserDefaults::standard().setBool(kPLShakeShowsRequestIdKey, c.switchOn);
    storeTimings(c.timings);
    h.shake();
    EXPECT_EQ(h.find<PLRequestIdStatusView>(), nullptr);
    EXPECT_EQ(h.find<ui::Button>([](const ui::Button& b) { return b.currentTitle() == "复制"; }),
              nullptr);
  }
}

#ifndef NDEBUG
TEST(PLRootViewController, ItsViewOperationsAreMainThreadOnly) {
  Harness h;
  Stack stack(h);
  auto screen = std::make_shared<SampleBackScreen>();
  stack.push(screen);
  auto popup = PLRequestIdStatusView::create();
  MainThreadViolations violations;
  struct Case {
    const char* function;
    std::function<void()> operation;
  };
  for (const Case& c : {Case{"PLRootViewController::setHiddenNoContentView",
                             [&] { screen->setHiddenNoContentView(true); }},
                        Case{"PLRequestIdStatusView::show", [&] { popup->show(); }}}) {
    SCOPED_TRACE(c.function);
    const auto off = violations.offMainThread(c.operation);
    ASSERT_FALSE(off.empty());
    EXPECT_NE(off.front().find(c.function), std::string::npos) << off.front();
  }
}
#endif

}  // namespace
