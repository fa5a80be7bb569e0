#pragma once
// A control: a view that turns touches into events (touch down, up inside or outside, value
// changed, editing) and sends them to the actions registered for them, and that has states
// (enabled, selected, highlighted). A disabled control ignores touches. A control keeps a single
// tap for itself: a tap recogniser of an ancestor does not begin on it. Main thread only.
#include <functional>
#include <vector>

#include "platform/ui/View.h"

namespace ui {

enum ControlEvents : unsigned {
  TouchDown = 1 << 0,
  TouchDownRepeat = 1 << 1,
  TouchDragInside = 1 << 2,
  TouchDragOutside = 1 << 3,
  TouchDragEnter = 1 << 4,
  TouchDragExit = 1 << 5,
  TouchUpInside = 1 << 6,
  TouchUpOutside = 1 << 7,
  TouchCancel = 1 << 8,
  ValueChanged = 1 << 12,
  PrimaryActionTriggered = 1 << 13,
  EditingDidBegin = 1 << 16,
  EditingChanged = 1 << 17,
  EditingDidEnd = 1 << 18,
  EditingDidEndOnExit = 1 << 19,
  AllTouchEvents = 0x00000FFF,
  AllEditingEvents = 0x000F0000,
  AllEvents = 0xFFFFFFFF,
};

enum ControlState : unsigned { StateNormal = 0, StateHighlighted = 1 << 0, StateDisabled = 1 << 1, StateSelected = 1 << 2 };

enum class ContentHorizontalAlignment { Center, Left, Right, Fill, Leading, Trailing };
enum class ContentVerticalAlignment { Center, Top, Bottom, Fill };

class Control : public View {
 public:
  using Action = std::function<void(Control&)>;
  using View::View;

  // Registers an action for events; `target` identifies it for removal (may be null).
  void addTarget(const void* target, Action action, unsigned events);
  void addAction(Action action, unsigned events) { addTarget(nullptr, std::move(action), events); }
  // Removes the target's actions for the events; a null target removes every action.
  void removeTarget(const void* target, unsigned events = AllEvents);
  bool hasActions(unsigned events) const;
  // Runs the actions registered for any of the events, in the order added.
  virtual void sendActionsForControlEvents(unsigned events);

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);
  unsigned state() const;
  ContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
  void setContentHorizontalAlignment(ContentHorizontalAlignment a) {
    horizontalAlignment_ = a;
    setNeedsLayout();
  }
  ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
  void setContentVerticalAlignment(ContentVerticalAlignment a) {
    verticalAlignment_ = a;
    setNeedsLayout();
  }
  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }

  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void touchesCancelled(const Touches& touches, const Event& event) override;
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

 protected:
  // Called when enabled, selected or highlighted changes.
  virtual void stateDidChange() { setNeedsLayout(); }
  // Tracking hooks; the defaults just report whether tracking goes on.
  virtual bool beginTracking(const Touch& touch) {
    (void)touch;
    return true;
  }
  virtual bool continueTracking(const Touch& touch) {
    (void)touch;
    return true;
  }
  virtual void endTracking(const Touch& touch) { (void)touch; }
  virtual void cancelTracking() {}

 private:
  struct Target {
    const void* target;
    Action action;
    unsigned events;
  };
  std::vector<Target> targets_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
  ContentHorizontalAlignment horizontalAlignment_ = ContentHorizontalAlignment::Center;
  ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::Center;
};

}  // namespace ui
