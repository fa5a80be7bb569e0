#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/RunLoop.h"
#include "platform/os/Timer.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Point;
using ui::Rect;

// Records the delegate calls of a scroll view in order.
struct Recorder : ui::ScrollViewDelegate {
  std::vector<std::string> calls;
  std::shared_ptr<ui::View> zoomView;
  void scrollViewWillBeginDragging(ui::ScrollView&) override {
    calls.push_back("willBeginDragging");
  }
  void scrollViewDidEndDragging(ui::ScrollView&, bool decelerate) override {
    calls.push_back(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
  }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override {
    calls.push_back("didEndDecelerating");
  }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override {
    calls.push_back("didEndScrollingAnimation");
  }
  ui::View* viewForZoomingInScrollView(ui::ScrollView&) override { return zoomView.get(); }
  void scrollViewDidZoom(ui::ScrollView&) override { calls.push_back("didZoom"); }
  void scrollViewDidEndZooming(ui::ScrollView&, ui::View*, double) override {
    calls.push_back("didEndZooming");
  }
};

// A 300 x 400 scroll view in the middle of a plain screen.
struct ScrollScene {
  ScrollScene() {
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    scroll = std::make_shared<ui::ScrollView>(Rect(37.5, 200, 300, 400));
    scroll->setDelegate(recorder);
    vc->view()->addSubview(scroll);
    h.pump();
  }
  ScreenHarness h;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<ui::ScrollView> scroll;
};

TEST(ScrollView, PagingLandsOnPageBoundaries) {
  struct Case {
    const char* name;
    double startPage;
    double drag;  // finger movement along x
    bool fling;
    double expectOffset;
  } cases[] = {
      {"short drag goes back", 0, -100, false, 0},
      {"past the middle goes on", 0, -200, false, 300},
      {"a short flick goes on", 0, -60, true, 300},
      {"a flick back", 1, 60, true, 0},
      {"beyond the first page bounces back", 0, 120, false, 0},
      {"beyond the last page bounces back", 2, -200, false, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollScene s;
    s.scroll->setPagingEnabled(true);
    s.scroll->setContentSize({900, 400});
    s.scroll->setContentOffset({c.startPage * 300, 0});
    s.h.dragScrollView(s.scroll.get(), {c.drag, 0}, c.fling);
    EXPECT_EQ(s.scroll->contentOffset(), (Point{c.expectOffset, 0}));
    EXPECT_FALSE(s.scroll->isDragging());
    EXPECT_FALSE(s.scroll->isDecelerating());
  }
}

TEST(ScrollView, ReportsADragAndItsDecelerationInOrder) {
  ScrollScene s;
  s.scroll->setContentSize({300, 2000});
  s.h.dragScrollView(s.scroll.get(), {0, -100});
  EXPECT_EQ(s.scroll->contentOffset(), (Point{0, 100}));
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"willBeginDragging", "didEndDragging"}));

  s.recorder->calls.clear();
  s.h.dragScrollView(s.scroll.get(), {0, -100}, true);
  // The release velocity carries the content further, within its end.
  EXPECT_GT(s.scroll->contentOffset().y, 200);
  EXPECT_LE(s.scroll->contentOffset().y, 1600);
  EXPECT_EQ(s.recorder->calls,
            (std::vector<std::string>{"willBeginDragging", "didEndDragging(decelerate)",
                                      "didEndDecelerating"}));

  s.recorder->calls.clear();
  s.scroll->setContentOffset({0, 0}, true);
  s.h.advance(ui::ScrollView::kScrollAnimationDuration);
  EXPECT_EQ(s.scroll->contentOffset(), (Point{0, 0}));
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"didEndScrollingAnimation"}));
}

// An animated offset change glides on the clock: each frame between is reported as a scroll (a
// tab underline follows the pages through them), the end offset comes last, then the end of the
// animation. A new offset or a drag stops the glide where it is, with no end of animation.
TEST(ScrollView, AnAnimatedOffsetChangeGlidesThroughTheOffsetsBetween) {
  struct Offsets : Recorder {
    std::vector<double> xs;
    void scrollViewDidScroll(ui::ScrollView& v) override { xs.push_back(v.contentOffset().x); }
  };
  enum class Then { Wait, SetAnotherOffset, Drag };
  for (Then then : {Then::Wait, Then::SetAnotherOffset, Then::Drag}) {
    SCOPED_TRACE(int(then));
    ScrollScene s;
    auto offsets = std::make_shared<Offsets>();
    s.scroll->setDelegate(offsets);
    s.scroll->setContentSize({900, 400});
    s.scroll->setContentOffset({600, 0}, true);
    EXPECT_EQ(s.scroll->contentOffset(), (Point{0, 0}));
    s.h.advance(ui::ScrollView::kScrollAnimationDuration / 2);
    const double midway = s.scroll->contentOffset().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 600);
    if (then == Then::SetAnotherOffset) s.scroll->setContentOffset({100, 0});
    if (then == Then::Drag) s.h.dragScrollView(s.scroll.get(), {-200, 0});
    const double stoppedAt = s.scroll->contentOffset().x;
    s.h.advance(ui::ScrollView::kScrollAnimationDuration);
    if (then != Then::Wait) {
      EXPECT_EQ(s.scroll->contentOffset().x, stoppedAt);
      EXPECT_EQ(
          std::count(offsets->calls.begin(), offsets->calls.end(), "didEndScrollingAnimation"), 0);
      continue;
    }
    EXPECT_EQ(s.scroll->contentOffset(), (Point{600, 0}));
    EXPECT_EQ(offsets->calls, (std::vector<std::string>{"didEndScrollingAnimation"}));
    ASSERT_GE(offsets->xs.size(), 3u);
    EXPECT_EQ(offsets->xs.back(), 600);
    EXPECT_TRUE(std::is_sorted(offsets->xs.begin(), offsets->xs.end()));
    EXPECT_GT(offsets->xs.front(), 0);
    EXPECT_LT(offsets->xs[offsets->xs.size() - 2], 600);
  }
}

TEST(ScrollView, ADefaultTimerWaitsForTheDragToEnd) {
  ScrollScene s;
  s.scroll->setContentSize({300, 2000});
  int defaultFires = 0, commonFires = 0;
  auto t1 = os::Timer::scheduled(0.2, false, [&](os::Timer&) { ++defaultFires; });
  auto t2 = os::Timer::scheduled(
      0.2, false, [&](os::Timer&) { ++commonFires; }, os::RunLoopMode::Common);
  Point from = s.scroll->convertPointTo({150, 300}, nullptr);
  auto touch = s.h.drag(from, from + Point{0, -150}, 0.1, 5, false);
  EXPECT_TRUE(s.scroll->isDragging());
  EXPECT_EQ(os::RunLoop::main().currentMode(), os::RunLoopMode::Tracking);
  s.h.advance(1.0);
  EXPECT_EQ(defaultFires, 0);
  EXPECT_EQ(commonFires, 1);
  s.h.release(touch);
  s.h.advance(ui::ScrollView::kDecelerationDuration);
  EXPECT_EQ(os::RunLoop::main().currentMode(), os::RunLoopMode::Default);
  EXPECT_EQ(defaultFires, 1);
}

TEST(ScrollView, ContentConstrainedToItsEdgesGivesTheContentSize) {
  ScrollScene s;
  auto content = std::make_shared<ui::View>();
  auto left = std::make_shared<ui::View>();
  auto right = std::make_shared<ui::View>();
  s.scroll->addSubview(content);
  content->addSubview(left);
  content->addSubview(right);
  // Two pages side by side, each as wide as the scroll view: the content is two pages wide.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(s.scroll);
    make.height().equalTo(s.scroll);
    make.right().equalTo(right->rightAnchor());
  });
  left->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(content);
    make.width().equalTo(s.scroll);
  });
  right->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(left->rightAnchor());
    make.top().bottom().equalTo(content);
    make.width().equalTo(s.scroll);
  });
  s.h.pump();
  EXPECT_EQ(s.scroll->contentSize(), (ui::Size{600, 400}));
  EXPECT_EQ(content->frame(), Rect(0, 0, 600, 400));
  // Scrolling moves the content, not its constraints.
  s.scroll->setContentOffset({300, 0});
  s.h.pump();
  EXPECT_EQ(content->frame(), Rect(0, 0, 600, 400));
  EXPECT_EQ(right->convertRectTo(right->bounds(), nullptr), Rect(37.5, 200, 300, 400));
}

TEST(ScrollView, SafeAreaInsetsKeepContentClearOfTheBars) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto scroll = std::make_shared<ui::ScrollView>(vc->view()->bounds());
  scroll->setContentSize({375, 2000});
  vc->view()->addSubview(scroll);
  h.pump();
  EXPECT_EQ(scroll->adjustedContentInset(), (ui::EdgeInsets{44, 0, 34, 0}));
  EXPECT_EQ(scroll->contentOffset(), (Point{0, -44}));
  EXPECT_EQ(scroll->maximumContentOffset(), (Point{0, 2000 + 34 - 812}));
  scroll->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  h.pump();
  EXPECT_EQ(scroll->adjustedContentInset(), (ui::EdgeInsets{}));
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
}

// The bars' inset belongs to the screen's own scroll view. A scroll view whose content fits it,
// placed under the navigation bar, clears the bar when it is the screen's; nested in the screen's
// scroll view (a list inside a table's cell), it takes none, or its content would rest low.
TEST(ScrollView, OnlyTheScreensOwnScrollViewClearsTheBars) {
  for (bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "nested in the screen's scroll view" : "the screen's own");
    ScreenHarness h;
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(std::make_shared<ui::NavigationController>(vc));
    auto outer = std::make_shared<ui::ScrollView>(vc->view()->bounds());
    outer->setContentSize({375, 2000});
    vc->view()->addSubview(outer);
    // Both end up at the top of the screen, under the bars.
    auto inner = std::make_shared<ui::ScrollView>(Rect(0, nested ? 300 : 0, 375, 100));
    inner->setContentSize({375, 100});
    (nested ? outer : vc->view())->addSubview(inner);
    h.pump();
    outer->setContentOffset({0, 300});
    h.pump();
    EXPECT_EQ(outer->adjustedContentInset(), (ui::EdgeInsets{88, 0, 34, 0}));
    EXPECT_EQ(inner->safeAreaInsets().top, 88);
    EXPECT_EQ(inner->adjustedContentInset().top, nested ? 0 : 88);
    EXPECT_EQ(inner->contentOffset().y, nested ? 0 : -88);
  }
}

// Content that shrinks under an offset at rest (a list reloaded shorter), or a view that grows
// over it, brings the offset back to the content's end; a finger still on the content keeps it
// where the finger has it, and content that grows leaves it alone.
TEST(ScrollView, AnOffsetAtRestStaysInsideContentThatShrinks) {
  struct Case {
    const char* name;
    bool fingerDown;
    ui::Size content;  // after
    double height;     // of the view, after
    double expectY;    // -1: where the finger holds it
  } cases[] = {
      {"shorter content at rest", false, {300, 1000}, 400, 600},
      {"content shorter than the view", false, {300, 100}, 400, 0},
      {"a taller view at rest", false, {300, 2000}, 500, 1500},
      {"shorter content under a finger", true, {300, 1000}, 400, -1},
      {"longer content", false, {300, 3000}, 400, 1600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollScene s;
    s.scroll->setContentSize({300, 2000});
    s.h.dragScrollView(s.scroll.get(), {0, -1600});
    ASSERT_EQ(s.scroll->contentOffset(), (Point{0, 1600}));
    std::shared_ptr<ui::Touch> finger;
    if (c.fingerDown) finger = s.h.drag({187, 500}, {187, 400}, 0.3, 10, false);
    const double held = s.scroll->contentOffset().y;
    s.scroll->setContentSize(c.content);
    s.scroll->setFrame(Rect(37.5, 200, 300, c.height));
    s.h.pump();
    EXPECT_EQ(s.scroll->contentOffset().y, c.expectY < 0 ? held : c.expectY);
    if (finger) s.h.release(finger);
  }
}

// The content rests where the safe area puts it: a list reloaded while its screen lies slid aside
// under a pushed one rests at its left edge after the way back, and a move alone (the view keeping
// its size) that takes the list out from under the status bar moves its content with the inset.
TEST(ScrollView, TheRestingOffsetFollowsTheSafeAreaAsTheViewMoves) {
  ScreenHarness h;
  auto a = std::make_shared<ui::ViewController>();
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  auto list = std::make_shared<ui::ScrollView>(a->view()->bounds());
  list->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Always);
  list->setContentSize({375, 2000});
  a->view()->addSubview(list);
  h.pump();
  EXPECT_EQ(list->contentOffset(), (Point{0, -88}));
  nav->pushViewController(std::make_shared<ui::ViewController>(), true);
  list->setContentSize({375, 3000});
  h.pump();
  EXPECT_EQ(a->view()->frame().minX(), -375.0 / 3);
  EXPECT_EQ(list->contentOffset(), (Point{0, -88}));
  h.advance(0.5);
  nav->popViewController(true);
  h.advance(0.5);
  EXPECT_EQ(a->view()->frame().minX(), 0);
  EXPECT_EQ(list->contentOffset(), (Point{0, -88}));

  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto box = std::make_shared<ui::View>(Rect(0, 0, 375, 400));
  auto inBox = std::make_shared<ui::ScrollView>(box->bounds());
  inBox->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Always);
  inBox->setContentSize({375, 2000});
  box->addSubview(inBox);
  vc->view()->addSubview(box);
  h.pump();
  EXPECT_EQ(inBox->contentOffset(), (Point{0, -44}));
  box->setFrame(Rect(0, 200, 375, 400));
  h.pump();
  EXPECT_EQ(inBox->contentOffset(), (Point{0, 0}));
  box->setCenter({375.0 / 2, 200});
  h.pump();
  EXPECT_EQ(inBox->contentOffset(), (Point{0, -44}));
}

// A horizontally paging scroll view filling a pushed screen and the navigation controller's
// swipe back: a rightward drag from the window's left edge goes back only while the pages rest
// at their left end; every other drag pages.
TEST(ScrollView, APagingViewAtItsLeftEndLeavesTheEdgeSwipeToGoBack) {
  struct Case {
    const char* name;
    bool pushed;  // a screen to go back to
    double page;  // where the pages rest before the drag
    double fromX;
    double toX;
    bool expectBack;
    double expectOffset;
  } cases[] = {
      {"from the edge at the first page", true, 0, 5, 300, true, 0},
      {"from the edge on a later page", true, 1, 5, 300, false, 0},
      {"from inside at the first page", true, 0, 100, 300, false, 0},
      {"leftward from the edge", true, 0, 15, -185, false, 375},
      {"from the edge with nothing to go back to", false, 0, 5, 300, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto first = std::make_shared<ui::ViewController>();
    auto tabs = std::make_shared<ui::ViewController>();
    auto nav = std::make_shared<ui::NavigationController>(c.pushed ? first : tabs);
    h.setRoot(nav);
    if (c.pushed) nav->pushViewController(tabs, false);
    auto pages = std::make_shared<ui::ScrollView>(tabs->view()->bounds());
    pages->setPagingEnabled(true);
    pages->setContentSize({375 * 3, 812});
    pages->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    tabs->view()->addSubview(pages);
    h.pump();
    pages->setContentOffset({c.page * 375, 0});
    h.drag({c.fromX, 400}, {c.toX, 400}, 0.5);
    h.advance(1.0);
    EXPECT_EQ(nav->topViewController() != tabs.get(), c.expectBack);
    if (!c.expectBack) EXPECT_EQ(pages->contentOffset(), (Point{c.expectOffset, 0}));
  }
}

TEST(ScrollView, PinchZoomsTheDelegatesViewWithinItsScales) {
  ScrollScene s;
  auto image = std::make_shared<ui::View>(Rect(0, 0, 300, 400));
  s.scroll->addSubview(image);
  s.recorder->zoomView = image;
  s.scroll->setMinimumZoomScale(1);
  s.scroll->setMaximumZoomScale(2);
  ASSERT_NE(s.scroll->pinchGestureRecognizer(), nullptr);
  s.h.pinch(s.scroll.get(), 3);
  EXPECT_DOUBLE_EQ(s.scroll->zoomScale(), 2);
  EXPECT_EQ(s.scroll->contentSize(), (ui::Size{600, 800}));
  EXPECT_EQ(image->frame(), Rect(0, 0, 600, 800));
  EXPECT_EQ(s.recorder->calls.back(), "didEndZooming");
  s.scroll->setZoomScale(0.5);
  EXPECT_DOUBLE_EQ(s.scroll->zoomScale(), 1);
}

TEST(ScrollView, ADragEndsEditingWhenAskedTo) {
  ScrollScene s;
  s.scroll->setContentSize({300, 2000});
  auto field = std::make_shared<ui::TextField>(Rect(10, 10, 200, 30));
  s.scroll->addSubview(field);
  s.h.tap(field);
  ASSERT_TRUE(field->isEditing());
  s.h.dragScrollView(s.scroll.get(), {0, -50});
  EXPECT_TRUE(field->isEditing());
  s.scroll->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  s.h.dragScrollView(s.scroll.get(), {0, -50});
  EXPECT_FALSE(field->isEditing());
}

}  // namespace

namespace {

// A link that opens as soon as a touch begins on it, as a tappable label does, and notes when a
// touch it had is taken away.
struct Link : ui::View {
  using ui::View::View;
  int opened = 0, cancelled = 0;
  void touchesBegan(const ui::Touches&, const ui::Event&) override { ++opened; }
  void touchesCancelled(const ui::Touches&, const ui::Event&) override { ++cancelled; }
};

TEST(ScrollView, ADragFromALinkScrollsAndATapOpensIt) {
  ScrollScene s;
  s.scroll->setContentSize({300, 2000});
  auto link = std::make_shared<Link>(Rect(20, 300, 260, 30));
  s.scroll->addSubview(link);
  s.h.pump();
  const Point on = link->convertRectTo(link->bounds(), nullptr).center();

  // Dragged 100 to 150 points from the link: the content scrolls, the link never learns of it.
  for (double by : {100.0, 150.0}) {
    SCOPED_TRACE(by);
    s.scroll->setContentOffset({0, 0});
    s.h.drag(on, {on.x, on.y - by});
    EXPECT_GT(s.scroll->contentOffset().y, by - 20);
    EXPECT_EQ(link->opened, 0);
    EXPECT_EQ(link->cancelled, 0);
  }

  // A tap opens it, as the finger lifts.
  s.scroll->setContentOffset({0, 0});
  s.h.pump();
  s.h.tapNow(on);
  EXPECT_EQ(link->opened, 1);

  // A finger that rests on it first reaches it; a drag after that takes the touch back.
  auto finger = s.h.window->touchDown(on);
  s.h.advance(ui::ScrollView::kContentTouchDelay / 2);
  EXPECT_EQ(link->opened, 1);
  s.h.advance(ui::ScrollView::kContentTouchDelay);
  EXPECT_EQ(link->opened, 2);
  for (int i = 1; i <= 5; ++i) {
    s.h.advance(0.02);
    s.h.window->touchMove(finger, {on.x, on.y - 20.0 * i});
  }
  s.h.release(finger);
  EXPECT_EQ(link->cancelled, 1);
  EXPECT_GT(s.scroll->contentOffset().y, 50);
}

}  // namespace
