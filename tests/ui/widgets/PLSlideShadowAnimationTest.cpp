/*
 * Follows a shine that animates a gradient mask on another view's layer, from start through
 * restart, stop and natural end. ShineScene shows a 200 x 40 label and attaches the shine to it,
 * and the tests then read the label's mask and the current animation while stepping the clock.
 * Both appear on start, and both are gone after a stop or a finished run.
 */
#include "ui/widgets/PLSlideShadowAnimation.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct ShineScene : WidgetScene {
  std::shared_ptr<ui::Label> label = show(std::make_shared<ui::Label>(ui::Rect(50, 300, 200, 40)));
  std::shared_ptr<PLSlideShadowAnimation> shine = std::make_shared<PLSlideShadowAnimation>();
  ShineScene() { shine->setAnimatedView(label); }
  // Gives null without a mask and also for a mask that is not a gradient layer.
  ui::GradientLayer* mask() {
    return dynamic_cast<ui::GradientLayer*>(label->layer().mask().get());
  }
};

// The x of a gradient location along the axis, in the view's points.
double axisX(const ui::GradientLayer& g, double location, double width) {
  // Start and end points are fractions of the width: -0.4 x 200 = -80 and 1.2 x 200 = 240. The
  // location then runs from 0 at the first to 1 at the second.
  double from = g.startPoint.x * width, to = g.endPoint.x * width;
  return from + (to - from) * location;
}

TEST(PLSlideShadowAnimation, AFortyPointBandSweepsAcrossATwoHundredPointLabelForever) {
  ShineScene s;
  s.shine->setShadowWidth(40);
  s.shine->start();
  auto* g = s.mask();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->frame(), ui::Rect(0, 0, 200, 40));
  // The axis runs from -80 to 240, the band's edges dim to the background colour.
  EXPECT_DOUBLE_EQ(axisX(*g, 0, 200), -80);
  EXPECT_DOUBLE_EQ(axisX(*g, 1, 200), 240);
  EXPECT_DOUBLE_EQ(g->startPoint.y, 0.5);
  EXPECT_EQ(g->colors, (std::vector<ui::Color>{ui::Color(1, 1, 1, 0.3), ui::Color::whiteColor(),
                                               ui::Color(1, 1, 1, 0.3)}));

  auto animation =
      std::dynamic_pointer_cast<ui::BasicAnimation>(g->animationForKey("PLSlideShadowAnimation"));
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation, s.shine->currentAnimation());
  EXPECT_EQ(animation->keyPath, "locations");
  EXPECT_DOUBLE_EQ(animation->duration, 2.0);
  // Entry 1 is the middle one of the three stops. On the axis of 320 points, location 0.1 lies at
  // -80 + 32 = -48 and location 0.9 at -80 + 288 = 208.
  auto from = std::get<std::vector<double>>(animation->fromValue);
  auto to = std::get<std::vector<double>>(animation->toValue);
  // The bright centre moves from x = -48 to x = 208.
  EXPECT_NEAR(axisX(*g, from[1], 200), -48, 1e-9);
  EXPECT_NEAR(axisX(*g, to[1], 200), 208, 1e-9);
  EXPECT_EQ(g->locations, from);

  // Thirty rounds of 2.0 s later the very same animation object is still attached, so it repeats
  // and is not replaced.
  s.h.advance(60);
  EXPECT_EQ(g->animationForKey("PLSlideShadowAnimation"), animation);

  s.shine->stop();
  EXPECT_EQ(s.label->layer().mask(), nullptr);
  EXPECT_EQ(s.shine->currentAnimation(), nullptr);
}

TEST(PLSlideShadowAnimation, AFiniteShineGivesTheViewBackWhenItEnds) {
  ShineScene s;
  s.shine->setRepeatCount(2);
  s.shine->start();
  ASSERT_NE(s.mask(), nullptr);
  // Two rounds of 2.0 s last 4.0 s: the mask must still be there at 3.9 s and be gone 0.1 s later.
  s.h.advance(3.9);
  EXPECT_NE(s.mask(), nullptr);
  s.h.advance(0.1);
  EXPECT_EQ(s.label->layer().mask(), nullptr);
  EXPECT_EQ(s.shine->currentAnimation(), nullptr);
}

TEST(PLSlideShadowAnimation, StartingAgainReplacesTheRunningShine) {
  ShineScene s;
  s.shine->start();
  auto first = s.shine->currentAnimation();
  s.shine->start();
  ASSERT_NE(s.mask(), nullptr);
  // The first animation is still held here, so the new one cannot share its address and the
  // inequality proves a new object.
  EXPECT_NE(s.shine->currentAnimation(), first);
  EXPECT_EQ(s.mask()->animationKeys(), std::vector<std::string>{"PLSlideShadowAnimation"});
}

TEST(PLSlideShadowAnimation, NothingShinesWithoutAViewOrOnceItIsGone) {
  ShineScene s;
  auto alone = std::make_shared<PLSlideShadowAnimation>();
  alone->start();
  EXPECT_EQ(alone->currentAnimation(), nullptr);

  s.shine->start();
  s.label->removeFromSuperview();
  // This drops the scene's own pointer after the superview's. animatedView() then gives null, so
  // the shine does not own its view, and stop() has to cope with that.
  s.label.reset();
  EXPECT_EQ(s.shine->animatedView(), nullptr);
  EXPECT_EQ(s.shine->currentAnimation(), nullptr);
  s.shine->stop();
}

}  // namespace
