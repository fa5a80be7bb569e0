// The grab countdown button on the virtual clock: the titles of each tick under the cap, the end
// of the count, taps, a drag while counting and a restart.
#include "order_centre/PLGetTaskCountdownButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/RunLoop.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The button inside a scrolling page, as the mission detail holds it.
struct CountdownScene {
  CountdownScene() {
    auto screen = std::make_shared<ui::ViewController>();
    h.setRoot(screen);
    scroll = std::make_shared<ui::ScrollView>();
    scroll->setFrame(screen->view()->bounds());
    // The content is 2000 points high so that a vertical drag really scrolls; the drag test needs
    // the scroll view to take over the touch.
    scroll->setContentSize(ui::Size{screen->view()->bounds().size.width, 2000});
    screen->view()->addSubview(scroll);
    button = std::make_shared<PLGetTaskCountdownButton>();
    button->setFrame(ui::Rect{{20, 100}, {200, 44}});
    // This is the title before any count. A start with no time left must leave it in place.
    button->setTitle("抢单");
    scroll->addSubview(button);
    h.pump();
  }
  std::string title() const { return button->currentTitle().value_or(""); }
  // The seconds and the cap come in different units: whole seconds for the count, milliseconds for
  // the cap. The block captures this scene, so the scene must outlive the button's use of it.
  void start(std::int64_t seconds, std::int64_t capMs) {
    button->countDownFromTime(seconds, capMs, [this] { ++taps; });
    h.pump();
  }

  // Members are built in the order they are declared and destroyed in reverse, so the resources
  // are there before the harness and the button, and go after them.
  ApplicationResources resources;  // the title's format text
  Harness h;
  std::shared_ptr<ui::ScrollView> scroll;
  std::shared_ptr<PLGetTaskCountdownButton> button;
  int taps = 0;
};

std::string shown(const char* interval) {
  return std::string("立即抢单 ") + interval;
}

// The title is the smaller of the seconds left and the cap in whole seconds. A cap of 60000 ms is
// 60 s, so a count of 5 shows itself; 999 ms is 0 whole seconds, so the count of 3 shows 00:00
// throughout; 7200000 ms is 7200 s and never limits a count of 2.
TEST(PLGetTaskCountdownButton, EachTickShowsTheSmallerOfCountAndCapThenStopsDisabled) {
  struct Case {
    std::int64_t seconds;
    std::int64_t capMs;
    std::vector<std::string> titles;  // at start, then after each second
  };
  const Case cases[] = {
      {5, 60000, {"00:05", "00:04", "00:03", "00:02", "00:01"}},
      {3, 999, {"00:00", "00:00", "00:00"}},
      {2, 7200000, {"00:02", "00:01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    CountdownScene s;
    s.start(c.seconds, c.capMs);
    for (size_t i = 0; i < c.titles.size(); ++i) {
      // The first title is checked without moving the clock, because the first tick comes with the
      // start itself.
      if (i > 0) s.h.advance(1.0);
      EXPECT_EQ(s.title(), shown(c.titles[i].c_str())) << "tick " << i;
      EXPECT_TRUE(s.button->isEnabled());
    }
    // A count of n seconds has n titles, the last one n - 1 seconds after the start. This further
    // second ends the count: with 5, the title 00:01 appears at 4 s and the button is disabled at
    // 5 s, never showing 00:00.
    s.h.advance(1.0);
    EXPECT_FALSE(s.button->isCounting());
    EXPECT_FALSE(s.button->isEnabled());
    EXPECT_EQ(s.title(), shown(c.titles.back().c_str())) << "the last title stays";
    EXPECT_EQ(s.taps, 0) << "running out does not grab";
  }
}

// At 240 s the count is 300 - 240 = 60, equal to the cap, so 01:00 would be right for either
// value. The following titles 00:59 and 00:58 prove that the count has taken over and falls by one
// a second.
TEST(PLGetTaskCountdownButton, ARemainderAboveTheCapShowsTheCapUntilItFallsBelow) {
  CountdownScene s;
  s.start(300, 60000);
  s.h.advance(240.0);  // the 241st tick: the count is at 60
  EXPECT_EQ(s.title(), shown("01:00"));
  s.h.advance(1.0);
  EXPECT_EQ(s.title(), shown("00:59"));
  s.h.advance(1.0);
  EXPECT_EQ(s.title(), shown("00:58"));
}

TEST(PLGetTaskCountdownButton, NoTimeLeftCountsNothing) {
  for (std::int64_t seconds : {0, -3}) {
    SCOPED_TRACE(seconds);
    CountdownScene s;
    // The button is disabled beforehand so that a start which enabled it, as a real count does,
    // would be noticed.
    s.button->setEnabled(false);
    s.start(seconds, 60000);
    EXPECT_FALSE(s.button->isCounting());
    EXPECT_FALSE(s.button->isEnabled());
    EXPECT_EQ(s.title(), "抢单");
  }
}

// The first tap comes before any block is set and must pass without effect. The next two lie on
// both sides of a tick, so the block survives a title change and runs once per tap.
TEST(PLGetTaskCountdownButton, TapsRunTheBlockOnlyOnceOneIsSet) {
  CountdownScene s;
  s.h.tap(s.button);
  EXPECT_EQ(s.taps, 0);
  s.start(30, 60000);
  s.h.tap(s.button);
  s.h.advance(1.0);
  s.h.tap(s.button);
  EXPECT_EQ(s.taps, 2);
}

TEST(PLGetTaskCountdownButton, ADragDoesNotPauseTheCount) {
  CountdownScene s;
  s.start(10, 60000);
  // The last argument leaves the finger down, which holds the main run loop in tracking mode until
  // release. A timer scheduled for the default mode alone would not fire there, and the title
  // would stand still.
  auto finger = s.h.drag({200, 600}, {200, 400}, 0.3, 10, false);
  ASSERT_EQ(os::RunLoop::main().currentMode(), os::RunLoopMode::Tracking);
  s.h.advance(2.0);
  EXPECT_EQ(s.title(), shown("00:08"));
  s.h.release(finger);
}

TEST(PLGetTaskCountdownButton, ARestartLeavesNoTitleFromTheOldCount) {
  CountdownScene s;
  s.start(100, 60000);
  s.h.advance(0.5);
  s.start(3, 60000);
  EXPECT_EQ(s.title(), shown("00:03"));
  // The repeated 00:01 is what exposes a leftover timer. The old count would tick on whole seconds
  // and the new one on half seconds, so up to 3.5 s each new title would cover the old one. The
  // new count stops at 3.5 s; an old tick at 4.0 s would then put the capped 01:00 there, seen at
  // 4.5 s.
  for (const char* expected : {"00:02", "00:01", "00:01", "00:01"}) {
    s.h.advance(1.0);
    EXPECT_EQ(s.title(), shown(expected));
  }
  EXPECT_FALSE(s.button->isCounting());
}

}  // namespace
