#pragma once
// The responder chain: touches and motion events go to a responder and, unless it handles them,
// on to its next responder (a view's controller or superview, a controller's view's superview,
// the window, the application). One responder of the application is first: it receives motion
// events (shake) first. Main thread only.
#include <memory>
#include <vector>

#include "platform/os/Object.h"
#include "platform/ui/Geometry.h"

namespace ui {

class View;
class Window;
class GestureRecognizer;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class MotionType { None, Shake };

// One finger on the screen. Locations are kept in window coordinates. The touch holds its hit
// view and the recognisers it met for as long as it lasts; a touch whose view leaves the window
// is cancelled, and what its finger does afterwards reaches nothing.
class Touch final {
 public:
  Touch(Window* window, Point location, double timestamp);
  Point locationIn(const View* view) const;
  Point previousLocationIn(const View* view) const;
  View* view() const { return view_.get(); }
  // nullptr once the window is gone.
  Window* window() const;
  TouchPhase phase() const { return phase_; }
  int tapCount() const { return tapCount_; }
  double timestamp() const { return timestamp_; }
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

  // Driving the touch (what the window's event source does).
  void moveTo(Point windowLocation, double timestamp);
  void setPhase(TouchPhase phase) { phase_ = phase; }
  void setTapCount(int n) { tapCount_ = n; }

 private:
  friend class Window;
  std::weak_ptr<os::Object> window_;
  std::shared_ptr<View> view_;  // the hit view, kept while the touch lasts
  Point location_;
  Point previous_;
  double timestamp_;
  TouchPhase phase_ = TouchPhase::Began;
  int tapCount_ = 1;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  bool deliveredToView_ = true;
  // The views have not yet been told that the touch began (a scroll view holds it back a moment).
  bool beganHeld_ = false;
};

using Touches = std::vector<Touch*>;

struct Event {
  double timestamp = 0;
  Touches allTouches;
};

class Responder : public os::Object {
 public:
  virtual Responder* nextResponder() const { return nullptr; }

  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool canResignFirstResponder() const { return true; }
  // Makes this the application's first responder when it can be, after the current one resigned.
  virtual bool becomeFirstResponder();
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;

  // The defaults pass the event on to the next responder.
  virtual void touchesBegan(const Touches& touches, const Event& event);
  virtual void touchesMoved(const Touches& touches, const Event& event);
  virtual void touchesEnded(const Touches& touches, const Event& event);
  virtual void touchesCancelled(const Touches& touches, const Event& event);
  virtual void motionBegan(MotionType motion);
  virtual void motionEnded(MotionType motion);
  virtual void motionCancelled(MotionType motion);
};

}  // namespace ui
