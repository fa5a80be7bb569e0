// Windows away from the screen's origin: the screen finds the window under a point in its own
// coordinates, as it does for a small floating badge.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

TEST(Windows, ATouchInsideAWindowAwayFromTheOriginReachesThatWindow) {
  ScreenHarness h;
  h.setRoot(std::make_shared<ui::ViewController>());
  auto badge = std::make_shared<ui::Window>(ui::Rect(306, 487, 69, 60));
  badge->setWindowLevel(1);
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, badge->bounds());
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);
  badge->addSubview(button);
  ui::Application::shared().addWindow(badge);
  badge->setHidden(false);
  h.pump();

  auto& app = ui::Application::shared();
  const struct {
    ui::Point at;
    ui::Window* window;
  } cases[] = {
      {{306, 487}, badge.get()},     // its corner
      {{374, 546}, badge.get()},     // the far corner
      {{40, 30}, h.window.get()},    // the window's own points, not the screen's
      {{300, 500}, h.window.get()},  // beside it
      {{340, 560}, h.window.get()},  // below it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.at));
    EXPECT_EQ(app.windowAt(c.at).get(), c.window);
  }

  // A touch there, in the window's own points, taps its button.
  const ui::Point at = badge->pointFromScreen({306, 487});
  EXPECT_EQ(at, (ui::Point{0, 0}));
  auto touch = badge->touchDown(badge->pointFromScreen({340, 517}));
  badge->touchUp(touch);
  h.pump();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(badge->pointToScreen(touch->locationIn(nullptr)), (ui::Point{340, 517}));

  // Hidden, it takes nothing.
  badge->setHidden(true);
  EXPECT_EQ(app.windowAt({340, 517}).get(), h.window.get());
}

}  // namespace
