#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Point;

TEST(ControlEvents, AFingerThatLeavesTheControlEndsOutsideIt) {
  struct Case {
    const char* what;
    std::vector<Point> path;  // window points; the finger goes down on the first, up on the last
    std::vector<std::string> events;
  } cases[] = {
      {"released inside", {{140, 120}, {150, 125}}, {"down", "up inside"}},
      {"dragged away", {{140, 120}, {140, 300}}, {"down", "exit", "up outside"}},
      {"dragged away and back",
       {{140, 120}, {140, 300}, {140, 118}},
       {"down", "exit", "enter", "up inside"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenHarness h;
    auto screen = std::make_shared<ui::ViewController>();
    h.setRoot(screen);
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(100, 100, 80, 40));
    screen->view()->addSubview(button);
    std::vector<std::string> events;
    const std::pair<unsigned, const char*> names[] = {
        {ui::TouchDown, "down"},
        {ui::TouchDragExit, "exit"},
        {ui::TouchDragEnter, "enter"},
        {ui::TouchUpInside, "up inside"},
        {ui::TouchUpOutside, "up outside"},
    };
    for (const auto& [event, name] : names) {
      std::string text = name;
      button->addAction([&events, text](ui::Control&) { events.push_back(text); }, event);
    }
    h.pump();

    auto touch = h.window->touchDown(c.path[0]);
    h.pump();
    EXPECT_TRUE(button->isHighlighted());
    for (size_t i = 1; i < c.path.size(); ++i) {
      h.advance(0.05);
      h.window->touchMove(touch, c.path[i]);
      h.pump();
      // While the finger is down the control is highlighted only when the finger is over it.
      EXPECT_EQ(button->isHighlighted(), button->frame().contains(c.path[i])) << i;
    }
    h.release(touch);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(button->isHighlighted());
  }
}

}  // namespace

namespace {

// A button that takes touches on a wider area than it draws (a small mark answering for its
// row): a tap anywhere on that area is a tap inside, one beyond it is outside.
class WideButton : public ui::Button {
 public:
  using ui::Button::Button;
  bool pointInside(ui::Point p, const ui::Event*) const override {
    return ui::Rect(-40, -20, bounds().width() + 80, bounds().height() + 40).contains(p);
  }
};

TEST(ControlEvents, AControlsOwnTouchAreaCountsAsInside) {
  struct Case {
    Point at;  // window point, down and up
    std::vector<std::string> events;
  } cases[] = {{{110, 105}, {"up inside"}}, {{70, 90}, {"up inside"}}, {{210, 130}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    ScreenHarness h;
    auto screen = std::make_shared<ui::ViewController>();
    h.setRoot(screen);
    auto button = std::make_shared<WideButton>(ui::ButtonType::Custom, ui::Rect(100, 100, 24, 3));
    screen->view()->addSubview(button);
    std::vector<std::string> events;
    button->addAction([&events](ui::Control&) { events.push_back("up inside"); },
                      ui::TouchUpInside);
    h.pump();
    h.tapAt(h.window.get(), c.at);
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
