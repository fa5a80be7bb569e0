/*
 * Judges a swipe from the straight offset between where the touches began and where the finger is
 * now, not from the path between. touchesBegan stores the start, and the move and lift handlers
 * pass the current point to judge while the state is still possible.
 */
#include "platform/ui/SwipeGestureRecognizer.h"

#include <cmath>

#include "platform/ui/Responder.h"

namespace ui {

void SwipeGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesBegan(touches, event);
  if (touches.empty()) return;
  // Only when all active touches arrived in this call is the start set, so a finger added later
  // does not shift it.
  if (activeTouches().size() == touches.size()) start_ = touches.front()->locationIn(nullptr);
  if (activeTouches().size() > numberOfTouchesRequired) setState(GestureState::Failed);
}

void SwipeGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
  if (state() != GestureState::Possible || touches.empty()) return;
  judge(touches.front()->locationIn(nullptr), false);
}

void SwipeGestureRecognizer::touchesEnded(const Touches& touches, const Event&) {
  if (state() != GestureState::Possible || touches.empty()) return;
  judge(touches.front()->locationIn(nullptr), true);
}

void SwipeGestureRecognizer::judge(Point now, bool lifted) {
  const double dx = now.x - start_.x;
  const double dy = now.y - start_.y;
  struct Axis {
    unsigned bit;
    double along;
    double across;
  };
  // The y axis grows downwards, so up is -dy. Moving by (60, 10) gives right 60 along and 10
  // across: recognised.
  const Axis axes[] = {{SwipeDirectionRight, dx, dy},
                       {SwipeDirectionLeft, -dx, dy},
                       {SwipeDirectionUp, -dy, dx},
                       {SwipeDirectionDown, dy, dx}};
  bool possible = false;
  for (const auto& axis : axes) {
    if (!(direction & axis.bit) || std::fabs(axis.across) > kMaximumDrift) continue;
    if (axis.along >= kMinimumDistance && activeTouches().size() >= numberOfTouchesRequired) {
      setState(GestureRecognized);
      return;
    }
    // Backward travel under 40 points is tolerated; at -45 along, this axis no longer counts.
    if (axis.along > -kMaximumDrift) possible = true;
  }
  if (lifted || !possible) setState(GestureState::Failed);
}

}  // namespace ui
