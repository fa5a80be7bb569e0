#pragma once
// A swipe: one finger moving quickly enough and far enough in one of the allowed directions.
// Discrete: it is recognised once, when the finger has covered the distance along the direction
// with little sideways drift, and fails when the finger lifts before that or strays off the
// direction. Main thread only.
#include "platform/ui/GestureRecognizer.h"

namespace ui {

enum SwipeDirection : unsigned {
  SwipeDirectionRight = 1,
  SwipeDirectionLeft = 2,
  SwipeDirectionUp = 4,
  SwipeDirectionDown = 8,
};

class SwipeGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  unsigned direction = SwipeDirectionRight;
  size_t numberOfTouchesRequired = 1;
  // Travel along the direction that makes a swipe, and the sideways drift that spoils one.
  static constexpr double kMinimumDistance = 50;
  static constexpr double kMaximumDrift = 40;

  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;

 private:
  // Recognised, failed, or still undecided for the finger now at `now`.
  void judge(Point now, bool lifted);
  Point start_;
};

}  // namespace ui
