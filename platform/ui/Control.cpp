/*
 * Turns the touch callbacks of a view into control event bits and runs the registered actions
 * whose masks share a bit with them. Touches pass from began through moved to ended or cancelled
 * and share the tracking, inside and highlighted flags. The state setters call stateDidChange only
 * when their flag really changes.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/GestureRecognizer.h"

namespace ui {

void Control::addTarget(const void* target, Action action, unsigned events) {
  if (!action || events == 0) return;
  // Entries are not merged: a target added twice for one event runs twice, and removeTarget strips
  // both.
  targets_.push_back({target, std::move(action), events});
}

void Control::removeTarget(const void* target, unsigned events) {
  // Clears bits, not whole entries: one registered for TouchDown | TouchUpInside that loses
  // TouchDown stays for TouchUpInside. Only an entry left with no bits is erased.
  for (auto& t : targets_)
    if (!target || t.target == target) t.events &= ~events;
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                [](const Target& t) { return t.events == 0; }),
                 targets_.end());
}

bool Control::hasActions(unsigned events) const {
  return std::any_of(targets_.begin(), targets_.end(),
                     [&](const Target& t) { return (t.events & events) != 0; });
}

void Control::sendActionsForControlEvents(unsigned events) {
  auto keep = weak_from_this().lock();  // an action may release the control
  // Loops over a copy, since an action may add or remove targets and so move the storage of
  // targets_. A target removed meanwhile still runs in this round.
  auto targets = targets_;
  for (auto& t : targets)
    if (t.events & events) t.action(*this);
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Written directly, not through setHighlighted, so that disabling a highlighted control reports
  // one state change.
  if (!enabled) highlighted_ = false;
  stateDidChange();
}

void Control::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  stateDidChange();
}

unsigned Control::state() const {
  unsigned s = StateNormal;
  if (highlighted_) s |= StateHighlighted;
  if (!enabled_) s |= StateDisabled;
  if (selected_) s |= StateSelected;
  return s;
}

void Control::touchesBegan(const Touches& touches, const Event&) {
  if (!enabled_ || touches.empty()) return;
  // The hook's answer governs only the later tracking hooks; highlighting and events go on even
  // when it is false.
  tracking_ = beginTracking(*touches.front());
  touchInside_ = true;
  setHighlighted(true);
  sendActionsForControlEvents(touches.front()->tapCount() > 1 ? (TouchDown | TouchDownRepeat)
                                                              : TouchDown);
}

void Control::touchesMoved(const Touches& touches, const Event& event) {
  if (!enabled_ || touches.empty()) return;
  // Inside as the control answers hit tests, so one that takes touches beyond its bounds keeps
  // them there.
  bool inside = pointInside(touches.front()->locationIn(this), &event);
  bool was = touchInside_;
  touchInside_ = inside;
  setHighlighted(inside);
  if (tracking_) tracking_ = continueTracking(*touches.front());
  if (inside != was) sendActionsForControlEvents(inside ? TouchDragEnter : TouchDragExit);
  sendActionsForControlEvents(inside ? TouchDragInside : TouchDragOutside);
}

void Control::touchesEnded(const Touches& touches, const Event& event) {
  if (touches.empty()) return;
  // Saved and cleared before the hooks and actions run, so they see isTracking() as false. This
  // comes ahead of the enabled check because a control disabled in mid-touch must still drop its
  // flags.
  bool wasTracking = tracking_;
  tracking_ = false;
  setHighlighted(false);
  if (!enabled_) return;
  bool inside = pointInside(touches.front()->locationIn(this), &event);
  touchInside_ = inside;
  if (wasTracking) endTracking(*touches.front());
  sendActionsForControlEvents(inside ? (TouchUpInside | PrimaryActionTriggered) : TouchUpOutside);
}

void Control::touchesCancelled(const Touches&, const Event&) {
  bool wasTracking = tracking_;
  tracking_ = false;
  touchInside_ = false;
  setHighlighted(false);
  if (wasTracking) cancelTracking();
  if (enabled_) sendActionsForControlEvents(TouchCancel);
}

bool Control::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  // A single tap on a control belongs to the control, not to an ancestor's tap recogniser.
  auto* tap = dynamic_cast<TapGestureRecognizer*>(&recognizer);
  // An ancestor's double tap or pan may still begin, and so may a tap recogniser on this control
  // itself.
  if (tap && recognizer.view() != this && tap->numberOfTapsRequired == 1) return false;
  return true;
}

}  // namespace ui
