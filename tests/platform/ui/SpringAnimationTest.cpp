/*
 * Checks how long a spring takes to settle, first against worked-out durations for three kinds of
 * damping, then by comparing two springs that differ in damping alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Animation.h"

namespace {

// Settling times of a unit step, worked out from the equation of motion by hand.
TEST(SpringAnimation, SettlingDurationFollowsTheSpringsMotion) {
  struct Case {
    const char* what;
    double mass, stiffness, damping, velocity;
    double seconds;
  };
  // Critical damping is 2 × sqrt(stiffness × mass), so the first spring's 26 lies below its 40,
  // the second's 20 is exactly critical, and the third's 40 is twice its 20.
  for (const auto& c : {
           Case{"under-damped, pushed towards the target", 1, 400, 26, 10, 0.5328},
           Case{"critically damped from rest", 1, 100, 20, 0, 0.9233},
           Case{"over-damped from rest", 1, 100, 40, 0, 2.6058},
       }) {
    auto spring = ui::SpringAnimation::make("lineWidth");
    spring->mass = c.mass;
    spring->stiffness = c.stiffness;
    spring->damping = c.damping;
    spring->initialVelocity = c.velocity;
    EXPECT_NEAR(spring->settlingDuration(), c.seconds, 0.002) << c.what;
  }
}

TEST(SpringAnimation, MoreDampingSettlesSoonerAndNoDampingNever) {
  auto loose = ui::SpringAnimation::make("position");
  auto damped = ui::SpringAnimation::make("position");
  // More damping does not shorten settling for every spring: in the table above, going from 20 to
  // 40 lengthens it from 0.9233 to 2.6058 seconds.
  damped->damping = loose->damping * 1.5;
  EXPECT_LT(damped->settlingDuration(), loose->settlingDuration());

  loose->damping = 0;
  EXPECT_TRUE(std::isinf(loose->settlingDuration()));
}

}  // namespace
