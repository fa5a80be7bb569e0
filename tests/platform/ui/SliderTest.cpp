// The slider driven by a finger: the value follows the thumb within its range, the events a drag
// sends, the thumb image per state, and that a drag on it inside scrolling content moves the
// slider, not the content.
#include "platform/ui/Slider.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// A screen with a slider that is set up but not yet in any view, so each test can choose its
// range, frame and parent first. The actions capture `this`, so a SliderScreen must stay where it
// was built and not be copied or moved.
struct SliderScreen {
  SliderScreen() {
    vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    slider = std::make_shared<ui::Slider>(ui::Rect(20, 100, 228, 31));
    slider->setThumbImage(ui::Image::filled(ui::Color::redColor(), {28, 28}));
    slider->addAction([this](ui::Control&) { changes.push_back(slider->value()); },
                      ui::ValueChanged);
    slider->addAction([this](ui::Control&) { ++upInside; }, ui::TouchUpInside);
  }
  ScreenHarness h;
  std::shared_ptr<ui::ViewController> vc;
  std::shared_ptr<ui::Slider> slider;
  std::vector<double> changes;
  int upInside = 0;
};

TEST(Slider, ADragMovesTheValueWithinItsRangeAndEndsInsideOnce) {
  struct Case {
    double from;
    double to;
    double min;
    double max;
  };
  // The last case goes halfway along a range of 190, which shows that the thumb's position is
  // scaled to the range and not read as a fraction from 0 to 1.
  const Case cases[] = {{0, 0.5, 0, 1}, {0.25, 1, 0, 1}, {1, 0, 0, 1}, {0, 95, 0, 190}};
  for (const auto& c : cases) {
    SliderScreen s;
    // The range is set before the value because a value is clamped to the range in force: under
    // the default maximum of 1, a larger start would be cut down.
    s.slider->setMinimumValue(c.min);
    s.slider->setMaximumValue(c.max);
    s.slider->setValue(c.from);
    s.vc->view()->addSubview(s.slider);
    s.h.dragSlider(s.slider.get(), c.to);
    EXPECT_NEAR(s.slider->value(), c.to, 1e-9) << c.from << " -> " << c.to;
    EXPECT_EQ(s.upInside, 1);
    // Stops the test here when no event came, since back() on an empty vector is undefined. A drag
    // may report several values; just the last has to be the target.
    ASSERT_FALSE(s.changes.empty());
    EXPECT_NEAR(s.changes.back(), c.to, 1e-9);
  }
}

TEST(Slider, ValuesAreKeptWithinTheRange) {
  ui::Slider slider;
  slider.setValue(3);
  EXPECT_EQ(slider.value(), 1);
  slider.setValue(-1);
  EXPECT_EQ(slider.value(), 0);
  slider.setMaximumValue(10);
  // A minimum above the maximum pushes the maximum up with it: the range 0 to 10 becomes 20 to 20,
  // and the value 0 is then lifted to 20.
  slider.setMinimumValue(20);
  EXPECT_EQ(slider.maximumValue(), 20);
  EXPECT_EQ(slider.value(), 20);
}

TEST(Slider, AStateWithoutItsOwnThumbUsesTheNormalOne) {
  SliderScreen s;
  auto normal = s.slider->thumbImageForState(ui::StateNormal);
  auto held = ui::Image::filled(ui::Color::blueColor(), {20, 20});
  EXPECT_EQ(s.slider->thumbImageForState(ui::StateHighlighted), normal);
  s.slider->setThumbImage(held, ui::StateHighlighted);
  EXPECT_EQ(s.slider->thumbImageForState(ui::StateHighlighted), held);
  // Storing an image for a state does not put it on show; it becomes current once the slider
  // enters that state.
  EXPECT_EQ(s.slider->currentThumbImage(), normal);
  s.slider->setHighlighted(true);
  EXPECT_EQ(s.slider->currentThumbImage(), held);
}

TEST(Slider, ADisabledSliderCannotBeDragged) {
  SliderScreen s;
  s.vc->view()->addSubview(s.slider);
  s.slider->setEnabled(false);
  // The harness reports a drag it cannot perform as a test failure. The macro expects exactly one
  // such non-fatal failure with "dragSlider" in its message, so the test passes because the drag
  // was refused.
  EXPECT_NONFATAL_FAILURE(s.h.dragSlider(s.slider.get(), 1), "dragSlider");
  EXPECT_EQ(s.slider->value(), 0);
}

TEST(Slider, ADragOnItMovesTheSliderNotTheScrollingContentAroundIt) {
  SliderScreen s;
  // Content that scrolls sideways, the way the drag goes.
  auto content = std::make_shared<ui::ScrollView>(ui::Rect(0, 100, 375, 200));
  content->setContentSize({1000, 200});
  s.slider->setFrame({20, 50, 228, 31});
  content->addSubview(s.slider);
  s.vc->view()->addSubview(content);
  s.h.pump();
  // The content is 1000 wide in a 375-wide view, so it has room to move sideways and an unchanged
  // offset means something.
  const ui::Point before = content->contentOffset();
  s.h.dragSlider(s.slider.get(), 1);
  EXPECT_EQ(s.slider->value(), 1);
  EXPECT_EQ(s.upInside, 1);
  EXPECT_EQ(content->contentOffset(), before);
}

}  // namespace
