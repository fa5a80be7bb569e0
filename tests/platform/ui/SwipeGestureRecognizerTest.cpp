// A swipe is recognised once the finger has gone far enough in an allowed direction without
// drifting sideways; short, wrong-way and diagonal drags are not swipes.
#include "platform/ui/SwipeGestureRecognizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/platform/ScreenHarness.h"

namespace {

TEST(SwipeGestureRecognizer, RecognisesMovesFarEnoughInItsDirectionOnly) {
  struct Case {
    const char* name;
    unsigned direction;
    ui::Point to;  // from (150, 300)
    bool recognised;
  };
  for (const auto& c : std::vector<Case>{
           {"right", ui::SwipeDirectionRight, {260, 305}, true},
           {"right, too short", ui::SwipeDirectionRight, {180, 300}, false},
           {"left against right", ui::SwipeDirectionRight, {40, 300}, false},
           {"diagonal", ui::SwipeDirectionRight, {260, 400}, false},
           {"left", ui::SwipeDirectionLeft, {40, 300}, true},
           {"down among two", ui::SwipeDirectionUp | ui::SwipeDirectionDown, {150, 420}, true},
       }) {
    ScreenHarness h;
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    int swipes = 0;
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([&](ui::GestureRecognizer& g) {
      EXPECT_EQ(g.state(), ui::GestureRecognized);
      ++swipes;
    });
    swipe->direction = c.direction;
    vc->view()->addGestureRecognizer(swipe);
    h.drag(ui::Point{150, 300}, c.to, 0.2);
    h.pump();
    EXPECT_EQ(swipes, c.recognised ? 1 : 0) << c.name;
  }
}

}  // namespace
