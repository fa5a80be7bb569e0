/*
 * Plays strokes of one and two fingers on a view and checks what its gesture recognizers report.
 * The pad puts the view on a screen with a one-finger pan that logs its states; a test either
 * reads that log or adds a pinch of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ViewController.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

struct Pad {
  Pad() {
    h.setRoot(screen);
    screen->view()->addSubview(view);
    view->setFrame({0, 100, 375, 400});
    pan->maximumNumberOfTouches = 1;
    view->addGestureRecognizer(pan);
    h.pump();
  }
  ScreenHarness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::View> view = std::make_shared<ui::View>();
  std::vector<ui::GestureState> states;
  // The callback holds the pad's address, so a pad must stay where it was built. The state log is
  // declared before the recognizer and so exists before anything can write to it.
  std::shared_ptr<ui::PanGestureRecognizer> pan = std::make_shared<ui::PanGestureRecognizer>(
      [this](ui::GestureRecognizer& g) { states.push_back(g.state()); });
};

TEST(MultiTouch, APanLimitedToOneFingerIgnoresTwoFingerStrokes) {
  Pad p;
  p.h.strokes({{{50, 200}, {80, 220}, {120, 240}}, {{250, 200}, {280, 220}, {320, 240}}});
  EXPECT_TRUE(p.states.empty());
  // The same first path, now alone, is recognized, so the empty log above came from the second
  // finger and not from the path.
  p.h.strokes({{{50, 200}, {80, 220}, {120, 240}}});
  EXPECT_EQ(p.states,
            (std::vector<ui::GestureState>{ui::GestureState::Began, ui::GestureState::Changed,
                                           ui::GestureState::Ended}));
}

TEST(MultiTouch, FingersMoveInTheSameRoundsAndAShortPathRests) {
  Pad p;
  std::vector<std::vector<ui::Point>> seen;
  double scale = 1;
  auto watch = std::make_shared<ui::PinchGestureRecognizer>([&](ui::GestureRecognizer& g) {
    // With no view given the points come in the coordinates the strokes use: the view starts at y
    // 100, yet 300 is expected back, not 200.
    seen.push_back({g.locationOfTouch(0, nullptr), g.locationOfTouch(1, nullptr)});
    if (g.state() == ui::GestureState::Changed)
      scale = static_cast<ui::PinchGestureRecognizer&>(g).scale;
  });
  p.view->addGestureRecognizer(watch);
  // The second path has one point fewer: its finger stays at 210 while the first goes on to 60.
  p.h.strokes({{{100, 300}, {90, 300}, {60, 300}}, {{200, 300}, {210, 300}}});
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back()[0], (ui::Point{60, 300}));
  EXPECT_EQ(seen.back()[1], (ui::Point{210, 300}));
  // 100 apart at the start, 150 at the end.
  EXPECT_DOUBLE_EQ(scale, 1.5);
}

}  // namespace
