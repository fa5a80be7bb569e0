#include "platform/ui/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void GestureRecognizer::addTarget(Action action, const void* tag) { targets_.push_back({std::move(action), tag}); }

void GestureRecognizer::removeTarget(const void* tag) {
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.tag == tag; }),
                 targets_.end());
}

void GestureRecognizer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && (state_ == GestureState::Began || state_ == GestureState::Changed)) setState(GestureState::Cancelled);
}

Point GestureRecognizer::locationIn(const View* view) const {
  if (touches_.empty()) return {};
  Point sum;
  for (Touch* t : touches_) sum = sum + t->locationIn(view);
  return sum * (1.0 / touches_.size());
}

Point GestureRecognizer::locationOfTouch(size_t index, const View* view) const {
  if (index >= touches_.size()) return {};
  return touches_[index]->locationIn(view);
}

void GestureRecognizer::touchesBegan(const Touches& touches, const Event&) {
  for (Touch* t : touches)
    if (std::find(touches_.begin(), touches_.end(), t) == touches_.end()) touches_.push_back(t);
  if (!firstTouch_ && !touches.empty()) firstTouch_ = touches.front();
}
void GestureRecognizer::touchesMoved(const Touches&, const Event&) {}
void GestureRecognizer::touchesEnded(const Touches&, const Event&) {}
void GestureRecognizer::touchesCancelled(const Touches&, const Event&) {
  if (state_ == GestureState::Began || state_ == GestureState::Changed)
    setState(GestureState::Cancelled);
  else if (state_ == GestureState::Possible)
    setState(GestureState::Failed);
}

void GestureRecognizer::endContinuous() {
  if (state_ == GestureState::Began || state_ == GestureState::Changed)
    setState(GestureState::Ended);
  else if (state_ == GestureState::Possible)
    setState(GestureState::Failed);
}

void GestureRecognizer::reset() {
  state_ = GestureState::Possible;
  touches_.clear();
  firstTouch_ = nullptr;
}

bool GestureRecognizer::canPrevent(GestureRecognizer& other) {
  auto mine = delegate_.lock();
  auto theirs = other.delegate_.lock();
  if (mine && mine->gestureRecognizerShouldRecognizeSimultaneously(*this, other)) return false;
  if (theirs && theirs->gestureRecognizerShouldRecognizeSimultaneously(other, *this)) return false;
  return true;
}

bool GestureRecognizer::mayBegin() {
  if (!enabled_ || !view_) return false;
  if (mustFail_ && mustFail_->state() != GestureState::Failed) return false;
  if (auto d = delegate_.lock())
    if (!d->gestureRecognizerShouldBegin(*this)) return false;
  // The views from the touched one up to the recogniser's own may refuse (a control keeps a
  // single tap for itself).
  View* touched = firstTouch_ ? firstTouch_->view() : nullptr;
  for (View* v = touched; v; v = v->superview()) {
    if (!v->gestureRecognizerShouldBegin(*this)) return false;
    if (v == view_) break;
  }
  if (!touched && !view_->gestureRecognizerShouldBegin(*this)) return false;
  return true;
}

void GestureRecognizer::setState(GestureState next) {
  if (state_ == GestureState::Possible && (next == GestureState::Began || next == GestureState::Ended)) {
    if (!mayBegin()) {
      state_ = GestureState::Failed;
      return;
    }
  }
  bool recognizing = state_ == GestureState::Possible && (next == GestureState::Began || next == GestureState::Ended);
  state_ = next;
  if (next == GestureState::Possible || next == GestureState::Failed) return;
  if (recognizing && view_)
    if (Window* w = view_->window()) w->recognized(*this);
  auto keep = weak_from_this().lock();  // an action may remove the recogniser from its view
  auto targets = targets_;
  for (auto& t : targets)
    if (t.action) t.action(*this);
}

// ---- Tap ----

void TapGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesBegan(touches, event);
  if (!touches.empty() && activeTouches().size() == touches.size()) start_ = touches.front()->locationIn(nullptr);
  if (static_cast<int>(activeTouches().size()) > numberOfTouchesRequired) setState(GestureState::Failed);
}

void TapGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
  if (state() != GestureState::Possible || touches.empty()) return;
  if (distance(touches.front()->locationIn(nullptr), start_) > 10) setState(GestureState::Failed);
}

void TapGestureRecognizer::touchesEnded(const Touches& touches, const Event&) {
  if (state() != GestureState::Possible || touches.empty()) return;
  // A multi-tap is recognised on the touch whose tap count reaches the number required.
  bool enough = touches.front()->tapCount() >= numberOfTapsRequired &&
                static_cast<int>(activeTouches().size()) >= numberOfTouchesRequired;
  setState(enough ? GestureRecognized : GestureState::Failed);
}

// ---- Long press ----

void LongPressGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesBegan(touches, event);
  if (touches.empty()) return;
  start_ = touches.front()->locationIn(nullptr);
  unsigned generation = ++generation_;
  std::weak_ptr<LongPressGestureRecognizer> weak =
      std::static_pointer_cast<LongPressGestureRecognizer>(weak_from_this().lock());
  os::MainQueue::after(minimumPressDuration, [weak, generation] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation || self->state() != GestureState::Possible) return;
    if (self->activeTouches().empty()) return;
    self->setState(GestureState::Began);
  });
}

void LongPressGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
  if (touches.empty()) return;
  if (state() == GestureState::Possible) {
    if (distance(touches.front()->locationIn(nullptr), start_) > allowableMovement) setState(GestureState::Failed);
  } else if (state() == GestureState::Began || state() == GestureState::Changed) {
    setState(GestureState::Changed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const Touches&, const Event&) { endContinuous(); }

void LongPressGestureRecognizer::reset() {
  GestureRecognizer::reset();
  ++generation_;
}

// ---- Pan ----

Point PanGestureRecognizer::translationIn(const View* view) const {
  if (activeTouches().empty()) return {};
  Point now = activeTouches().front()->locationIn(nullptr);
  Point delta = now - start_;
  if (!view) return delta;
  Point a = view->convertPointFrom(Point{}, nullptr), b = view->convertPointFrom(delta, nullptr);
  return b - a;
}

void PanGestureRecognizer::setTranslation(Point t, const View* view) {
  if (activeTouches().empty()) return;
  Point now = activeTouches().front()->locationIn(nullptr);
  Point inWindow = t;
  if (view) inWindow = view->convertPointTo(t, nullptr) - view->convertPointTo(Point{}, nullptr);
  start_ = now - inWindow;
}

Point PanGestureRecognizer::velocityIn(const View* view) const {
  if (!view) return velocity_;
  Point a = view->convertPointFrom(Point{}, nullptr), b = view->convertPointFrom(velocity_, nullptr);
  return b - a;
}

void PanGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesBegan(touches, event);
  if (touches.empty() || activeTouches().size() != touches.size()) return;
  start_ = last_ = touches.front()->locationIn(nullptr);
  lastTime_ = touches.front()->timestamp();
  velocity_ = {};
  if (!acceptsStart(start_)) setState(GestureState::Failed);
}

void PanGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
  if (touches.empty()) return;
  Point now = touches.front()->locationIn(nullptr);
  double t = touches.front()->timestamp();
  if (t > lastTime_) velocity_ = (now - last_) * (1.0 / (t - lastTime_));
  last_ = now;
  lastTime_ = t;
  if (state() == GestureState::Possible) {
    if (activeTouches().size() >= minimumNumberOfTouches && activeTouches().size() <= maximumNumberOfTouches &&
        distance(now, start_) > kHysteresis)
      setState(GestureState::Began);
  } else if (state() == GestureState::Began || state() == GestureState::Changed) {
    setState(GestureState::Changed);
  }
}

void PanGestureRecognizer::touchesEnded(const Touches&, const Event&) { endContinuous(); }

void PanGestureRecognizer::touchesCancelled(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesCancelled(touches, event);
}

void PanGestureRecognizer::reset() {
  GestureRecognizer::reset();
  velocity_ = {};
}

bool ScreenEdgePanGestureRecognizer::acceptsStart(Point p) const {
  View* v = view();
  Rect screen = v && v->window() ? v->window()->bounds() : Rect();
  if ((edges & EdgeLeft) && p.x <= screen.minX() + kEdgeWidth) return true;
  if ((edges & EdgeRight) && p.x >= screen.maxX() - kEdgeWidth) return true;
  if ((edges & EdgeTop) && p.y <= screen.minY() + kEdgeWidth) return true;
  if ((edges & EdgeBottom) && p.y >= screen.maxY() - kEdgeWidth) return true;
  return false;
}

// ---- Pinch ----

void PinchGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
  GestureRecognizer::touchesBegan(touches, event);
  if (activeTouches().size() == 2)
    startDistance_ = distance(activeTouches()[0]->locationIn(nullptr), activeTouches()[1]->locationIn(nullptr));
}

void PinchGestureRecognizer::touchesMoved(const Touches&, const Event&) {
  if (activeTouches().size() < 2 || startDistance_ <= 0) return;
  double d = distance(activeTouches()[0]->locationIn(nullptr), activeTouches()[1]->locationIn(nullptr));
  double next = d / startDistance_;
  velocity = next - scale;
  scale = next;
  if (state() == GestureState::Possible) {
    if (std::fabs(scale - 1) > 0.05) setState(GestureState::Began);
  } else if (state() == GestureState::Began || state() == GestureState::Changed) {
    setState(GestureState::Changed);
  }
}

void PinchGestureRecognizer::touchesEnded(const Touches&, const Event&) { endContinuous(); }

void PinchGestureRecognizer::reset() {
  GestureRecognizer::reset();
  scale = 1;
  velocity = 0;
  startDistance_ = 0;
}

}  // namespace ui
