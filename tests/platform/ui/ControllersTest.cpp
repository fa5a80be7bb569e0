#include <gtest/gtest.h>

#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using Log = std::vector<std::string>;

// A screen that writes its life-cycle calls into a shared log.
class Logged : public ui::ViewController {
 public:
  Logged(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void viewDidLoad() override { log_.push_back(name_ + ".load"); }
  void viewWillAppear(bool) override { log_.push_back(name_ + ".willAppear"); }
  void viewDidAppear(bool) override { log_.push_back(name_ + ".didAppear"); }
  void viewWillDisappear(bool) override { log_.push_back(name_ + ".willDisappear"); }
  void viewDidDisappear(bool) override { log_.push_back(name_ + ".didDisappear"); }

 private:
  std::string name_;
  Log& log_;
};

TEST(Navigation, PushAndPopCallTheAppearanceMethodsInOrder) {
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "not animated");
    ScreenHarness h;
    Log log;
    auto a = std::make_shared<Logged>("A", log);
    auto b = std::make_shared<Logged>("B", log);
    auto nav = std::make_shared<ui::NavigationController>(a);
    h.setRoot(nav);
    EXPECT_EQ(log, (Log{"A.load", "A.willAppear", "A.didAppear"}));
    log.clear();

    nav->pushViewController(b, animated);
    EXPECT_EQ(nav->topViewController(), b.get());  // the stack changes at once
    if (animated) {
      EXPECT_EQ(log, (Log{"B.load", "A.willDisappear", "B.willAppear"}));
      h.advance(ui::NavigationController::kTransitionDuration);
    }
    EXPECT_EQ(log,
              (Log{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(h.visibleController(), b.get());
    EXPECT_FALSE(a->view()->window());
    log.clear();

    nav->popViewController(animated);
    h.advance(animated ? ui::NavigationController::kTransitionDuration : 0);
    EXPECT_EQ(log, (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(b->parentViewController(), nullptr);
  }
}

TEST(Navigation, TheBackButtonAndTheEdgeSwipePop) {
  ScreenHarness h;
  auto a = std::make_shared<ui::ViewController>();
  a->setTitle("首页");
  auto b = std::make_shared<ui::ViewController>();
  b->setTitle("详情");
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  nav->pushViewController(b, false);
  EXPECT_NE(h.label("详情"), nullptr);
  h.tap(h.button("首页"));
  h.advance(0.35);
  EXPECT_EQ(nav->topViewController(), a.get());

  // A swipe from the left edge let go before half the width slides back; past it, pops.
  nav->pushViewController(b, false);
  h.drag({5, 400}, {140, 400}, 0.5);
  h.advance(0.35);
  EXPECT_EQ(nav->topViewController(), b.get());
  EXPECT_EQ(b->view()->frame().minX(), 0);
  h.drag({5, 400}, {250, 400}, 0.5);
  h.advance(0.35);
  EXPECT_EQ(nav->topViewController(), a.get());
}

TEST(Navigation, APushedScreenIsLaidOutUnderTheBar) {
  ScreenHarness h;
  auto a = std::make_shared<ui::ViewController>();
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  EXPECT_EQ(nav->navigationBar().frame(), ui::Rect(0, 44, 375, 44));
  EXPECT_EQ(a->view()->safeAreaInsets(), (ui::EdgeInsets{88, 0, 34, 0}));
  nav->setNavigationBarHidden(true);
  h.pump();
  EXPECT_EQ(a->view()->safeAreaInsets(), (ui::EdgeInsets{44, 0, 34, 0}));
}

// A view's safe area on an edge comes only from the unsafe strips of its ancestors on that edge
// (the bars, the status bar, the home indicator): in portrait nothing is unsafe at the sides,
// wherever a view lies, beside the screen (a page of a paging scroll view) or slid aside (a screen
// under a push), while the bar above it still counts.
TEST(Navigation, AViewOffTheScreensSidesKeepsNoSideInsets) {
  ScreenHarness h;
  auto a = std::make_shared<ui::ViewController>();
  h.setRoot(std::make_shared<ui::NavigationController>(a));
  auto pages = std::make_shared<ui::ScrollView>(a->view()->bounds());
  pages->setPagingEnabled(true);
  pages->setContentSize({3 * 375, 300});
  a->view()->addSubview(pages);
  struct Case {
    const char* what;
    ui::View* in;
    ui::Rect frame;
    ui::EdgeInsets insets;
  } cases[] = {
      {"on the screen", a->view().get(), {0, 0, 375, 812}, {88, 0, 34, 0}},
      {"beside it", a->view().get(), {375, 0, 375, 812}, {88, 0, 34, 0}},
      {"slid aside", a->view().get(), {-125, 0, 375, 812}, {88, 0, 34, 0}},
      // The pages' content rests between the bar and the home indicator.
      {"a page beside the screen", pages.get(), {375, 0, 375, 812 - 88 - 34}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto v = std::make_shared<ui::View>(c.frame);
    c.in->addSubview(v);
    h.pump();
    EXPECT_EQ(v->safeAreaInsets(), c.insets);
  }
}

// A screen that refuses the swipe back in a band of its view and takes shakes as first responder.
class Guarded : public ui::ViewController, public ui::GestureRecognizerDelegate {
 public:
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& g) override {
    double y = g.locationIn(view().get()).y;
    return y > 230 || y < 160;
  }
  bool canBecomeFirstResponder() const override { return true; }
  void viewWillAppear(bool) override { becomeFirstResponder(); }
  void motionBegan(ui::MotionType m) override {
    if (m == ui::MotionType::Shake) ++shakes;
  }
  int shakes = 0;
};

TEST(Navigation, AScreenCanRefuseTheSwipeBackWhereItChooses) {
  ScreenHarness h;
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  h.setRoot(nav);
  auto guarded = std::make_shared<Guarded>();
  nav->pushViewController(guarded, false);
  nav->interactivePopGestureRecognizer().setDelegate(guarded);
  h.drag({5, 200}, {300, 200}, 0.3);
  h.advance(0.35);
  EXPECT_EQ(nav->topViewController(), guarded.get());
  h.drag({5, 300}, {300, 300}, 0.3);
  h.advance(0.35);
  EXPECT_NE(nav->topViewController(), guarded.get());
}

// A screen with a back item of its own clears the swipe's delegate: the swipe still goes back
// one screen at a time, never while a pop runs and never from the first screen.
TEST(Navigation, WithoutItsDelegateTheSwipeStillPopsOneScreenAtATime) {
  struct Case {
    const char* name;
    bool popFirst;   // the back button was tapped just before the swipe
    size_t screens;  // on the stack before
    size_t left;     // on the stack after
  };
  for (const Case& c : {Case{"a swipe alone", false, 3, 2}, Case{"a swipe under a pop", true, 3, 2},
                        Case{"a swipe over the first screen", false, 1, 1}}) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(nav);
    for (size_t i = 1; i < c.screens; ++i)
      nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    h.pump();
    nav->interactivePopGestureRecognizer().setDelegate({});
    auto* below = c.screens > 1 ? nav->viewControllers()[c.screens - 2].get() : nullptr;
    if (c.popFirst) nav->popViewController(true);
    ASSERT_TRUE(!c.popFirst || nav->isTransitioning());
    if (c.popFirst) {
      // The finger lands at once, while the pop still runs (a person's swipe waits for nothing).
      auto touch = h.window->touchDown({5, 400});
      for (int i = 1; i <= 10; ++i) {
        h.advance(0.03);
        h.window->touchMove(touch, {5 + 29.5 * i, 400});
      }
      h.window->touchUp(touch);
    } else {
      h.drag({5, 400}, {300, 400}, 0.3);
    }
    h.advance(1);
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(nav->viewControllers().size(), c.left);
    if (below) EXPECT_EQ(nav->topViewController(), below);
    // Every screen still on the stack is laid out whole, the top one shown in place.
    EXPECT_EQ(nav->topViewController()->view()->frame().minX(), 0);
    EXPECT_EQ(nav->topViewController()->view()->superview(), nav->view().get());
  }
}

TEST(Responders, AShakeGoesToTheFirstResponder) {
  ScreenHarness h;
  auto screen = std::make_shared<Guarded>();
  h.setRoot(screen);
  EXPECT_TRUE(screen->isFirstResponder());
  h.shake();
  EXPECT_EQ(screen->shakes, 1);
  screen->resignFirstResponder();
  h.shake();
  EXPECT_EQ(screen->shakes, 1);
}

TEST(Tabs, SelectingATabMovesTheAppearance) {
  ScreenHarness h;
  Log log;
  auto a = std::make_shared<Logged>("A", log);
  auto b = std::make_shared<Logged>("B", log);
  a->setTitle("工作台");
  b->setTitle("我的");
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({a, b});
  h.setRoot(tabs);
  log.clear();
  h.tap(h.button("我的"));
  EXPECT_EQ(log,
            (Log{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
  EXPECT_EQ(tabs->selectedIndex(), 1u);
  EXPECT_EQ(b->view()->safeAreaInsets().bottom, 49 + 34);
}

// A translucent bar is seen through: the screen runs under it and its safe area clears it. An
// opaque bar is not: the screen ends at its top (unless it asked to run under opaque bars too),
// and takes the whole height again while a pushed screen hides the bar.
TEST(Tabs, TheSelectedScreenEndsAtTheTopOfAnOpaqueBar) {
  struct Case {
    const char* name;
    bool translucent;
    bool underOpaqueBars;
    bool pushHidingTheBar;
    double height;      // of the selected screen's view
    double safeBottom;  // of the screen shown in it
  };
  // The screen is 812 high with a 34-point home indicator: the bar is 49 + 34 high.
  for (const Case& c : {Case{"translucent", true, false, false, 812, 83},
                        Case{"opaque", false, false, false, 729, 0},
                        Case{"opaque, run under it", false, true, false, 812, 83},
                        Case{"opaque, hidden by a pushed screen", false, false, true, 812, 34}}) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto first = std::make_shared<ui::ViewController>();
    first->setExtendedLayoutIncludesOpaqueBars(c.underOpaqueBars);
    auto stack = std::make_shared<ui::NavigationController>(first);
    stack->setExtendedLayoutIncludesOpaqueBars(c.underOpaqueBars);
    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->tabBar().setTranslucent(c.translucent);
    tabs->setViewControllers({stack, std::make_shared<ui::ViewController>()});
    h.setRoot(tabs);
    ui::ViewController* shown = first.get();
    if (c.pushHidingTheBar) {
      auto pushed = std::make_shared<ui::ViewController>();
      pushed->setHidesBottomBarWhenPushed(true);
      stack->pushViewController(pushed, false);
      shown = pushed.get();
    }
    h.pump();
    EXPECT_EQ(stack->view()->frame(), ui::Rect(0, 0, 375, c.height));
    EXPECT_EQ(shown->view()->safeAreaInsets().bottom, c.safeBottom);
    EXPECT_EQ(tabs->tabBar().isHidden(), c.pushHidingTheBar);
  }
}

// A screen pushed over an opaque tab bar that it hides takes the whole height from the push's
// start: what it places while it slides in (a shade to its bottom) fits the screen it stays on.
TEST(Tabs, AScreenPushedHidingTheBarHasItsFinalSizeWhileItSlidesIn) {
  ScreenHarness h;
  auto first = std::make_shared<ui::ViewController>();
  auto stack = std::make_shared<ui::NavigationController>(first);
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->tabBar().setTranslucent(false);
  tabs->setViewControllers({stack, std::make_shared<ui::ViewController>()});
  h.setRoot(tabs);
  h.pump();
  ASSERT_EQ(stack->view()->frame().height(), 729);
  auto pushed = std::make_shared<ui::ViewController>();
  pushed->setHidesBottomBarWhenPushed(true);
  stack->pushViewController(pushed, true);
  ASSERT_TRUE(stack->isTransitioning());
  EXPECT_EQ(pushed->view()->frame().maxY(), 812);
  EXPECT_EQ(pushed->view()->safeAreaInsets().bottom, 34);
  h.advance(1.0);
  EXPECT_FALSE(stack->isTransitioning());
  EXPECT_EQ(pushed->view()->frame().maxY(), 812);
}

TEST(TabBarItemLook, EachStateShowsItsOwnTitleColourAndFontAndTheImageKeepsItsInsets) {
  ScreenHarness h;
  auto a = std::make_shared<ui::ViewController>();
  auto b = std::make_shared<ui::ViewController>();
  const ui::Color normal = ui::Color::rgba255(180, 180, 180);
  const ui::Color chosen = ui::Color::rgba255(0, 186, 145);
  for (auto* vc : {a.get(), b.get()}) {
    vc->tabBarItem().setTitle(vc == a.get() ? "甲" : "乙");
    vc->tabBarItem().setTitleColor(normal);
    vc->tabBarItem().setTitleColor(chosen, true);
    vc->tabBarItem().setTitleFont(ui::Font::named("PingFangSC-Regular", 12));
    vc->tabBarItem().setTitleFont(ui::Font::named("PingFangSC-Regular", 13), true);
    vc->tabBarItem().setImageInsets({-5, 0, 5, 0});
  }
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({a, b});
  h.setRoot(tabs);
  h.tap(h.button("乙"));
  struct Case {
    const char* title;
    ui::Color colour;
    double fontSize;
  };
  for (const Case& c : {Case{"甲", normal, 12}, Case{"乙", chosen, 13}}) {
    auto* button = h.button(c.title);
    ASSERT_NE(button, nullptr) << c.title;
    EXPECT_EQ(button->currentTitleColor(), c.colour) << c.title;
    EXPECT_EQ(button->titleLabel().font().name(), "PingFangSC-Regular") << c.title;
    EXPECT_DOUBLE_EQ(button->titleLabel().font().pointSize(), c.fontSize) << c.title;
    EXPECT_EQ(button->imageEdgeInsets(), (ui::EdgeInsets{-5, 0, 5, 0})) << c.title;
  }
}

TEST(TabBarItemLook, EveryTapOnAnItemReachesTheControllerBeforeTheSelectionChanges) {
  ScreenHarness h;
  struct Tabs : ui::TabBarController {
    std::vector<std::pair<std::string, size_t>> taps;  // item title, selected index then
    void didSelectItem(ui::TabBar&, ui::TabBarItem& item) override {
      taps.emplace_back(item.title(), selectedIndex());
    }
  };
  auto a = std::make_shared<ui::ViewController>();
  auto b = std::make_shared<ui::ViewController>();
  a->setTitle("甲");
  b->setTitle("乙");
  auto tabs = std::make_shared<Tabs>();
  tabs->setViewControllers({a, b});
  h.setRoot(tabs);
  h.tap(h.button("乙"));
  h.tap(h.button("乙"));
  h.tap(h.button("甲"));
  using Taps = std::vector<std::pair<std::string, size_t>>;
  EXPECT_EQ(tabs->taps, (Taps{{"乙", 0}, {"乙", 1}, {"甲", 1}}));
  EXPECT_EQ(tabs->selectedIndex(), 0u);
}

// A presentation that slides in from the right and can be dismissed by a left-edge drag that
// follows the finger.
class SlideTransition : public ui::ViewControllerTransitioningDelegate,
                        public std::enable_shared_from_this<SlideTransition> {
 public:
  class Animator : public ui::AnimatedTransitioning {
   public:
    explicit Animator(bool presenting) : presenting(presenting) {}
    double transitionDuration(const ui::TransitionContext*) const override { return 0.4; }
    void animateTransition(ui::TransitionContext& ctx) override {
      double w = ctx.containerView().bounds().width();
      auto weak = std::weak_ptr<ui::TransitionContext>(
          std::static_pointer_cast<ui::TransitionContext>(ctx.shared_from_this()));
      auto done = [weak](bool) {
        if (auto c = weak.lock()) c->completeTransition(!c->transitionWasCancelled());
      };
      if (presenting) {
        auto to = ctx.viewForKey(ui::TransitionKey::To);
        ui::Rect final = ctx.finalFrame(*ctx.viewControllerForKey(ui::TransitionKey::To));
        ctx.containerView().addSubview(to);
        to->setFrame(final.offsetBy(w, 0));
        ui::View::animate(
            0.4, [=] { to->setFrame(final); }, done);
      } else {
        auto from = ctx.viewForKey(ui::TransitionKey::From);
        ui::Rect start = ctx.initialFrame(*ctx.viewControllerForKey(ui::TransitionKey::From));
        ui::View::animate(
            0.4, [=] { from->setFrame(start.offsetBy(w, 0)); }, done);
      }
    }
    bool presenting;
  };

  void attach(ui::ViewController& presented) {
    auto edge = std::make_shared<ui::ScreenEdgePanGestureRecognizer>();
    edge->edges = ui::EdgeLeft;
    ui::ViewController* vc = &presented;
    edge->addTarget([this, vc](ui::GestureRecognizer& g) {
      auto& pan = static_cast<ui::PanGestureRecognizer&>(g);
      double w = vc->view()->bounds().width();
      switch (g.state()) {
        case ui::GestureState::Began:
          interacting = true;
          driver = std::make_shared<ui::PercentDrivenInteractiveTransition>();
          vc->dismiss(true);
          break;
        case ui::GestureState::Changed:
          driver->updateInteractiveTransition(pan.translationIn(nullptr).x / w);
          break;
        default:
          interacting = false;
          if (driver->percentComplete() > 0.5 && g.state() == ui::GestureState::Ended)
            driver->finishInteractiveTransition();
          else
            driver->cancelInteractiveTransition();
      }
    });
    presented.view()->addGestureRecognizer(edge);
  }
  std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(
      ui::ViewController&, ui::ViewController&, ui::ViewController&) override {
    return std::make_shared<Animator>(true);
  }
  std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(
      ui::ViewController&) override {
    return std::make_shared<Animator>(false);
  }
  std::shared_ptr<ui::InteractiveTransitioning> interactionControllerForDismissal(
      ui::AnimatedTransitioning&) override {
    return interacting ? driver : nullptr;
  }
  bool interacting = false;
  std::shared_ptr<ui::PercentDrivenInteractiveTransition> driver;
};

TEST(Presentation, AnInteractiveDismissalCompletesPastItsThresholdAndCancelsBefore) {
  ScreenHarness h;
  Log log;
  auto root = std::make_shared<Logged>("root", log);
  h.setRoot(root);
  auto transition = std::make_shared<SlideTransition>();
  auto shown = std::make_shared<Logged>("shown", log);
  shown->setModalPresentationStyle(ui::ModalPresentationStyle::Custom);
  shown->setTransitioningDelegate(transition);
  transition->attach(*shown);
  root->present(shown, true);
  EXPECT_EQ(shown->view()->frame().minX(), 0);  // final at once
  h.advance(0.4);
  EXPECT_EQ(root->presentedViewController(), shown);
  log.clear();

  // Let go at 40 %: the screen slides back and stays presented.
  h.drag({5, 400}, {150, 400}, 0.3);
  EXPECT_EQ(shown->view()->frame().minX(), 0);
  h.advance(0.4);
  EXPECT_EQ(root->presentedViewController(), shown);
  EXPECT_EQ(log, (Log{"shown.willDisappear", "shown.willAppear", "shown.didAppear"}));
  log.clear();

  // Let go at 60 %: the dismissal completes after the rest of its time.
  h.drag({5, 400}, {225, 400}, 0.3);
  EXPECT_EQ(root->presentedViewController(), shown);
  h.advance(0.2);  // the remaining 41 % of 0.4 s
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_FALSE(shown->view()->window());
  EXPECT_EQ(log, (Log{"shown.willDisappear",
                      "shown.didDisappear"}));  // a custom style leaves the root in place
}

TEST(Presentation, FullScreenTakesThePresentingViewAwayUntilDismissed) {
  ScreenHarness h;
  Log log;
  auto root = std::make_shared<Logged>("root", log);
  h.setRoot(root);
  log.clear();
  auto shown = std::make_shared<Logged>("shown", log);
  root->present(shown, true);
  h.advance(0.3);
  EXPECT_EQ(log, (Log{"shown.load", "root.willDisappear", "shown.willAppear", "shown.didAppear",
                      "root.didDisappear"}));
  EXPECT_FALSE(root->view()->window());
  EXPECT_EQ(h.visibleController(), shown.get());
  log.clear();
  bool done = false;
  shown->dismiss(false, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(
      log, (Log{"shown.willDisappear", "root.willAppear", "root.didAppear", "shown.didDisappear"}));
  EXPECT_TRUE(root->view()->window());
}

// A screen pushed while a full-screen presentation over the stack goes away (a camera handing
// its photo to an editor) takes over the appearance the stack was getting; the old top leaves.
TEST(Presentation, AScreenPushedWhileTheStackComesBackAppears) {
  ScreenHarness h;
  Log log;
  auto root = std::make_shared<Logged>("root", log);
  auto nav = std::make_shared<ui::NavigationController>(root);
  h.setRoot(nav);
  auto shown = std::make_shared<Logged>("shown", log);
  nav->present(shown, true);
  h.advance(0.3);
  log.clear();
  auto pushed = std::make_shared<Logged>("pushed", log);
  shown->dismiss(true, nullptr);
  nav->pushViewController(pushed, false);
  h.advance(0.3);
  EXPECT_EQ(log, (Log{"shown.willDisappear", "root.willAppear", "pushed.load", "root.willDisappear",
                      "root.didDisappear", "pushed.willAppear", "pushed.didAppear",
                      "shown.didDisappear"}));
  EXPECT_EQ(h.visibleController(), pushed.get());
  EXPECT_TRUE(pushed->isAppeared());
  EXPECT_FALSE(root->isAppeared());
}

// A screen holding a text field, as a sign-in form does.
class FormScreen : public ui::ViewController {
 public:
  void viewDidLoad() override {
    field = std::make_shared<ui::TextField>(ui::Rect(20, 200, 300, 40));
    view()->addSubview(field);
  }
  std::shared_ptr<ui::TextField> field;
};

// The window's root is replaced while the old root presents a screen full screen, or while that
// screen is still sliding away (the session ends and the sign-in screen takes the window): nothing
// of the old screens stays in the window, so no field of theirs is tapped or typed into later.
TEST(Presentation, ReplacingTheRootTakesWhatItPresentsOutOfTheWindow) {
  for (bool dismissing : {false, true}) {
    SCOPED_TRACE(dismissing ? "while the presented screen goes away" : "while it is shown");
    ScreenHarness h;
    auto root = std::make_shared<FormScreen>();
    h.setRoot(root);
    auto shown = std::make_shared<FormScreen>();
    root->present(shown, true);
    h.advance(0.5);
    h.tap(shown->field);
    ASSERT_TRUE(shown->field->isFirstResponder());
    std::weak_ptr<ui::TextField> rootField = root->field, shownField = shown->field;
    const ui::Point where = shown->field->convertPointTo({10, 20}, nullptr);
    if (dismissing) shown->dismiss(true, nullptr);
    auto next = std::make_shared<ui::ViewController>();
    h.window->setRootViewController(next);
    root.reset();
    shown.reset();
    h.advance(0.5);
    EXPECT_EQ(h.window->subviews().size(), 1u);
    EXPECT_TRUE(rootField.expired());
    EXPECT_TRUE(shownField.expired());
    h.tapNow(where);
    EXPECT_EQ(ui::Application::shared().firstResponder(), nullptr);
  }
}

TEST(Alerts, AnActionsHandlerRunsAfterTheAlertHasGone) {
  ScreenHarness h;
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto alert = ui::AlertController::make(std::string("提示"), std::string("确定退出？"));
  bool stillPresentedInHandler = true;
  int handled = 0;
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("确定", ui::AlertActionStyle::Default, [&](ui::AlertAction&) {
        ++handled;
        stillPresentedInHandler = root->presentedViewController() != nullptr;
      }));
  root->present(alert, true);
  EXPECT_EQ(h.alertTitle(), "提示");
  EXPECT_EQ(h.alertMessage(), "确定退出？");
  EXPECT_EQ(h.alertActions(), (std::vector<std::string>{"取消", "确定"}));
  h.tap(h.button("确定"));
  EXPECT_EQ(handled, 0);  // not before the alert has gone
  h.advance(0.3);
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(stillPresentedInHandler);
  EXPECT_EQ(h.alertTitle(), std::nullopt);
}

TEST(Alerts, ActionSheetCancelsOnATapOutside) {
  ScreenHarness h;
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto sheet =
      ui::AlertController::make(std::nullopt, std::nullopt, ui::AlertControllerStyle::ActionSheet);
  std::string chosen;
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel,
                                         [&](ui::AlertAction& a) { chosen = a.title(); }));
  sheet->addAction(ui::AlertAction::make("拍照", ui::AlertActionStyle::Default,
                                         [&](ui::AlertAction& a) { chosen = a.title(); }));
  root->present(sheet, true);
  h.advance(0.3);
  // The cancel action is listed last.
  EXPECT_GT(h.button("取消")->frame().minY(), h.button("拍照")->frame().minY());
  h.tapAt(sheet->view().get(), {100, 100});
  h.advance(0.3);
  EXPECT_EQ(chosen, "取消");
}

TEST(Application, OpeningUrlsAndTerminationAreRecorded) {
  ScreenHarness h;
  auto& app = ui::Application::shared();
  bool opened = false;
  app.setURLOpener([](const std::string& url) { return url.rfind("https:", 0) == 0; });
  app.openURL("https://example.com/app", {}, [&](bool ok) { opened = ok; });
  app.openURL("weixin://", {}, [&](bool ok) { opened = opened && !ok; });
  h.pump();
  EXPECT_TRUE(opened);
  EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{"https://example.com/app", "weixin://"}));
  EXPECT_FALSE(h.terminated());
  app.terminate();
  EXPECT_TRUE(h.terminated());
}

// The appearance calls of a log, without the loads.
Log appearances(const Log& log) {
  Log out;
  for (const auto& entry : log)
    if (entry.find(".load") == std::string::npos) out.push_back(entry);
  return out;
}

// Puts a child screen's view into its parent's view, the way a screen embeds a panel.
void embed(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child) {
  parent.addChildViewController(child);
  parent.view()->addSubview(child->view());
  child->didMoveToParentViewController(&parent);
}

void unembed(ui::ViewController& child) {
  child.willMoveToParentViewController(nullptr);
  child.view()->removeFromSuperview();
  child.removeFromParentViewController();
}

TEST(Containment, AChildEmbeddedBeforeItsParentAppearsFollowsTheParent) {
  ScreenHarness h;
  Log log;
  auto parent = std::make_shared<Logged>("P", log);
  auto child = std::make_shared<Logged>("C", log);
  embed(*parent, child);
  auto nav = std::make_shared<ui::NavigationController>(parent);
  h.setRoot(nav);
  EXPECT_EQ(appearances(log), (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
  log.clear();

  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  EXPECT_EQ(appearances(log),
            (Log{"P.willDisappear", "C.willDisappear", "P.didDisappear", "C.didDisappear"}));
  log.clear();
  nav->popViewController(false);
  h.pump();
  EXPECT_EQ(appearances(log), (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
}

TEST(Containment, AChildEmbeddedIntoAScreenOnDisplayAppearsAndDisappearsWithItsView) {
  ScreenHarness h;
  Log log;
  auto parent = std::make_shared<Logged>("P", log);
  auto nav = std::make_shared<ui::NavigationController>(parent);
  h.setRoot(nav);
  log.clear();

  // A filter panel shown over a list after a tap.
  auto child = std::make_shared<Logged>("C", log);
  embed(*parent, child);
  EXPECT_EQ(appearances(log), (Log{"C.willAppear", "C.didAppear"}));
  EXPECT_TRUE(child->isAppeared());
  log.clear();

  // Moving the panel inside the parent's view is no new appearance.
  auto holder = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 400));
  parent->view()->addSubview(holder);
  holder->addSubview(child->view());
  EXPECT_TRUE(appearances(log).empty());

  unembed(*child);
  EXPECT_EQ(appearances(log), (Log{"C.willDisappear", "C.didDisappear"}));
  EXPECT_FALSE(child->isAppeared());
  EXPECT_TRUE(parent->childViewControllers().empty());
  log.clear();

  // A parent that is not on screen passes nothing on until it appears.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  log.clear();
  embed(*parent, child);
  EXPECT_TRUE(appearances(log).empty());
  nav->popViewController(false);
  h.pump();
  EXPECT_EQ(appearances(log), (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
}

TEST(Navigation, PopToAScreenSkipsTheAppearanceOfTheScreensBetween) {
  ScreenHarness h;
  Log log;
  auto a = std::make_shared<Logged>("A", log);
  auto b = std::make_shared<Logged>("B", log);
  auto c = std::make_shared<Logged>("C", log);
  auto d = std::make_shared<Logged>("D", log);
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  nav->setViewControllers({a, b, c, d}, false);
  h.pump();
  log.clear();

  auto popped = nav->popToViewController(b.get(), true);
  h.advance(ui::NavigationController::kTransitionDuration);
  EXPECT_EQ(popped, (std::vector<std::shared_ptr<ui::ViewController>>{c, d}));
  EXPECT_EQ(appearances(log),
            (Log{"D.willDisappear", "B.willAppear", "D.didDisappear", "B.didAppear"}));
  EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{a, b}));
  EXPECT_EQ(c->parentViewController(), nullptr);
  EXPECT_EQ(h.visibleController(), b.get());

  // A screen not on the stack, or the top itself, pops nothing.
  EXPECT_TRUE(nav->popToViewController(d.get(), false).empty());
  EXPECT_TRUE(nav->popToViewController(b.get(), false).empty());
  EXPECT_EQ(nav->viewControllers().size(), 2u);

  log.clear();
  EXPECT_EQ(nav->popToRootViewController(false),
            (std::vector<std::shared_ptr<ui::ViewController>>{b}));
  h.pump();
  EXPECT_EQ(appearances(log),
            (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

// Screens popped together leave from the top down, so that each gives back what it changed of
// what they share (the bar's look) before the one below it does.
TEST(Navigation, ScreensPoppedTogetherLeaveFromTheTopDown) {
  struct Leaving : ui::ViewController {
    Leaving(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void willMoveToParentViewController(ui::ViewController* parent) override {
      if (!parent) log_.push_back(name_);
    }
    std::string name_;
    Log& log_;
  };
  ScreenHarness h;
  Log log;
  auto a = std::make_shared<ui::ViewController>();
  auto b = std::make_shared<Leaving>("B", log);
  auto c = std::make_shared<Leaving>("C", log);
  auto d = std::make_shared<Leaving>("D", log);
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  nav->setViewControllers({a, b, c, d}, false);
  h.pump();
  nav->popToRootViewController(true);
  h.advance(ui::NavigationController::kTransitionDuration);
  EXPECT_EQ(log, (Log{"D", "C", "B"}));
}

// A popped screen lives while it slides away and is let go once its transition ends, however it
// was popped; only a swipe let go early keeps it, on the stack. The stack keeps no screen it
// no longer shows for the rest of its own life.
TEST(Navigation, APoppedScreenIsReleasedOnceItsTransitionEnds) {
  enum class Pop { Animated, AtOnce, BackButton, Swipe, ToRoot, ShortSwipe };
  struct Case {
    const char* name;
    Pop pop;
    bool released;
  } cases[] = {
      {"animated", Pop::Animated, true},      {"at once", Pop::AtOnce, true},
      {"back button", Pop::BackButton, true}, {"edge swipe", Pop::Swipe, true},
      {"to the root", Pop::ToRoot, true},     {"swipe let go early", Pop::ShortSwipe, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    root->setTitle("首页");
    auto nav = std::make_shared<ui::NavigationController>(root);
    h.setRoot(nav);
    std::weak_ptr<ui::ViewController> middle, top;
    {
      auto first = std::make_shared<ui::ViewController>();
      auto second = std::make_shared<ui::ViewController>();
      second->setTitle("详情");
      middle = first;
      top = second;
      if (c.pop == Pop::ToRoot) nav->pushViewController(first, false);
      nav->pushViewController(second, true);
      h.advance(ui::NavigationController::kTransitionDuration);
    }
    switch (c.pop) {
      case Pop::Animated:
        nav->popViewController(true);
        EXPECT_FALSE(top.expired()) << "gone while it slides away";
        break;
      case Pop::AtOnce:
        nav->popViewController(false);
        break;
      case Pop::BackButton:
        h.tap(h.button("首页"));
        break;
      case Pop::Swipe:
        h.drag({5, 400}, {250, 400}, 0.5);
        break;
      case Pop::ToRoot:
        nav->popToRootViewController(true);
        break;
      case Pop::ShortSwipe:
        h.drag({5, 400}, {140, 400}, 0.5);
        break;
    }
    h.advance(ui::NavigationController::kTransitionDuration + 0.1);
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(top.expired(), c.released);
    EXPECT_TRUE(middle.expired());
    EXPECT_EQ(nav->viewControllers().size(), c.released ? 1u : 2u);
  }
}

TEST(Alerts, TextFieldsAreTypedIntoAndReadInTheHandler) {
  ScreenHarness h;
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto alert = ui::AlertController::make(std::string("修改备注"), std::nullopt);
  alert->addTextField([](ui::TextField& field) { field.setPlaceholder("请输入备注"); });
  std::string entered;
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make(
      "确定", ui::AlertActionStyle::Default,
      [&](ui::AlertAction&) { entered = alert->textFields().at(0)->text(); }));
  root->present(alert, true);
  h.pump();
  ASSERT_EQ(alert->textFields().size(), 1u);
  ui::TextField* field = h.field("请输入备注");
  ASSERT_NE(field, nullptr);
  h.type(field, "二楼");
  h.tapAlert("确定");
  EXPECT_EQ(entered, "二楼");
  EXPECT_EQ(h.alertTitle(), std::nullopt);
}

}  // namespace

TEST(ViewControllerLayoutWishes, AreKeptAsSetFromThePlatformsDefaults) {
  auto screen = std::make_shared<ui::ViewController>();
  EXPECT_TRUE(screen->automaticallyAdjustsScrollViewInsets());
  EXPECT_EQ(screen->edgesForExtendedLayout(), ui::EdgeAll);
  EXPECT_FALSE(screen->extendedLayoutIncludesOpaqueBars());
  screen->setAutomaticallyAdjustsScrollViewInsets(false);
  screen->setEdgesForExtendedLayout(ui::EdgeTop);
  screen->setExtendedLayoutIncludesOpaqueBars(true);
  EXPECT_FALSE(screen->automaticallyAdjustsScrollViewInsets());
  EXPECT_EQ(screen->edgesForExtendedLayout(), ui::EdgeTop);
  EXPECT_TRUE(screen->extendedLayoutIncludesOpaqueBars());
}

namespace {

TEST(Orientation, RequestsToReevaluateRotationAreCountedUntilTheProcessResets) {
  {
    ScreenHarness h;
    EXPECT_EQ(ui::ViewController::rotationReevaluations(), 0);
    ui::ViewController::attemptRotationToDeviceOrientation();
    ui::ViewController::attemptRotationToDeviceOrientation();
    EXPECT_EQ(ui::ViewController::rotationReevaluations(), 2);
  }
  ScreenHarness fresh;
  EXPECT_EQ(ui::ViewController::rotationReevaluations(), 0);
}

// The interface turns to what the screen shown allows once it has appeared: the screen's bounds
// swap their sides, the windows that fill it follow (a small floating one keeps its frame), and a
// touch reaches a control at a landscape point. Leaving, the device turned back upright, the
// interface comes back to portrait.
TEST(Orientation, TheInterfaceTurnsToWhatTheShownScreenAllows) {
  struct Turning : ui::ViewController {
    unsigned mask = ui::OrientationMaskAllButUpsideDown;
    bool autorotate = true;
    std::optional<ui::InterfaceOrientation> device;  // set when about to appear
    std::shared_ptr<ui::Button> corner = std::make_shared<ui::Button>();
    int taps = 0;
    unsigned supportedInterfaceOrientations() const override { return mask; }
    bool shouldAutorotate() const override { return autorotate; }
    void viewDidLoad() override {
      corner->setAutoresizingMask(ui::FlexibleLeftMargin);
      corner->setFrame({view()->bounds().width() - 60, 100, 50, 50});
      corner->addAction([this](ui::Control&) { ++taps; }, ui::TouchUpInside);
      view()->addSubview(corner);
    }
    void viewWillAppear(bool animated) override {
      ui::ViewController::viewWillAppear(animated);
      if (device) ui::Device::current().orientation = *device;
    }
  };
  using O = ui::InterfaceOrientation;
  struct Case {
    const char* name;
    unsigned mask;
    bool autorotate;
    std::optional<O> device;
    O expect;
  } cases[] = {
      {"a screen that shows only in landscape", ui::OrientationMaskLandscapeRight, true,
       std::nullopt, O::LandscapeRight},
      {"the device turned to a side the screen allows", ui::OrientationMaskAllButUpsideDown, true,
       O::LandscapeLeft, O::LandscapeLeft},
      {"a screen that does not turn with the device", ui::OrientationMaskAllButUpsideDown, false,
       O::LandscapeLeft, O::Portrait},
      {"the device turned to a side the screen refuses", ui::OrientationMaskPortrait, true,
       O::LandscapeLeft, O::Portrait},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    auto floating = std::make_shared<ui::Window>(ui::Rect(300, 500, 69, 60));
    ui::Application::shared().addWindow(floating);
    auto screen = std::make_shared<Turning>();
    screen->mask = c.mask;
    screen->autorotate = c.autorotate;
    screen->device = c.device;
    screen->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    root->present(screen, false);
    h.pump();
    const bool landscape = c.expect != O::Portrait;
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), c.expect);
    const ui::Size size = landscape ? ui::Size{812, 375} : ui::Size{375, 812};
    EXPECT_EQ(ui::Screen::main().bounds().size, size);
    EXPECT_EQ(h.window->frame().size, size);
    EXPECT_EQ(screen->view()->bounds().size, size);
    EXPECT_EQ(floating->frame(), ui::Rect(300, 500, 69, 60));
    h.tap(screen->corner);
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(screen->corner->convertRectTo(screen->corner->bounds(), nullptr).minX(),
              size.width - 60);

    ui::Device::current().orientation = O::Portrait;
    screen->dismiss(false);
    h.pump();
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), O::Portrait);
    EXPECT_EQ(ui::Screen::main().bounds().size, (ui::Size{375, 812}));
  }
}

// The device turned on its side turns the interface at once. A screen that turns it upright as it
// opens over that (it turns the device while it loads, or shows only upright) is built and laid
// out once, upright: the screen's width when it loads and at every layout is the upright one.
TEST(Orientation, AScreenTurnedUprightAsItOpensIsLaidOutOnlyUpright) {
  struct Upright : ui::ViewController {
    bool turnsTheDevice = false;
    std::vector<double> widths;  // the screen's when loading, then the view's at each layout
    unsigned supportedInterfaceOrientations() const override {
      return turnsTheDevice ? ui::OrientationMaskAllButUpsideDown : ui::OrientationMaskPortrait;
    }
    void viewDidLoad() override {
      if (turnsTheDevice) ui::Device::current().orientation = ui::InterfaceOrientation::Portrait;
      widths.push_back(ui::Screen::main().bounds().width());
    }
    void viewDidLayoutSubviews() override { widths.push_back(view()->bounds().width()); }
  };
  // The stack answers as its top screen does.
  struct Stack : ui::NavigationController {
    using ui::NavigationController::NavigationController;
    unsigned supportedInterfaceOrientations() const override {
      return topViewController()->supportedInterfaceOrientations();
    }
  };
  struct Case {
    const char* name;
    bool turnsTheDevice;
    bool presented;
    bool animated;
  } cases[] = {
      {"pushed, turning the device as it loads", true, false, true},
      {"pushed at once, turning the device as it loads", true, false, false},
      {"pushed, showing only upright", false, false, true},
      {"presented, showing only upright", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto nav = std::make_shared<Stack>(std::make_shared<ui::ViewController>());
    h.setRoot(nav);
    h.advance(1);
    ui::Device::current().orientation = ui::InterfaceOrientation::LandscapeRight;  // turns now
    ASSERT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::LandscapeRight);
    auto screen = std::make_shared<Upright>();
    screen->turnsTheDevice = c.turnsTheDevice;
    if (c.presented) {
      screen->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
      nav->present(screen, c.animated);
    } else {
      nav->pushViewController(screen, c.animated);
    }
    h.advance(1);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::Portrait);
    ASSERT_GE(screen->widths.size(), 2u);
    for (double w : screen->widths) EXPECT_EQ(w, 375);
  }
}

TEST(Orientation, TheHomeIndicatorStaysUnlessAControllerLetsItHide) {
  struct Hiding : ui::ViewController {
    bool prefersHomeIndicatorAutoHidden() const override { return true; }
  };
  const ui::ViewController plain;
  const Hiding hiding;
  const ui::ViewController& asBase = hiding;
  EXPECT_FALSE(plain.prefersHomeIndicatorAutoHidden());
  EXPECT_TRUE(asBase.prefersHomeIndicatorAutoHidden());
}

}  // namespace
