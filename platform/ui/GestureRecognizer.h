#pragma once
// Gesture recognisers: attached to a view, they see the touches that start on the view or its
// descendants before the views do. A recogniser moves through its states (possible, began,
// changed, ended, cancelled, failed) and calls its actions at each of began, changed, ended and
// cancelled (a discrete recogniser such as a tap goes straight to ended). Before leaving
// "possible" it asks its delegate and the views under the touch whether it may begin. Main
// thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Responder.h"

namespace ui {

class View;
class GestureRecognizer;

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };
inline constexpr GestureState GestureRecognized = GestureState::Ended;

// What a delegate may decide; every answer defaults to the platform's.
class GestureRecognizerDelegate {
 public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    (void)recognizer;
    return true;
  }
  virtual bool gestureRecognizerShouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) {
    (void)recognizer;
    (void)touch;
    return true;
  }
  virtual bool gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer& recognizer, GestureRecognizer& other) {
    (void)recognizer;
    (void)other;
    return false;
  }
};

class GestureRecognizer : public os::Object {
 public:
  using Action = std::function<void(GestureRecognizer&)>;
  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action) { addTarget(std::move(action)); }

  // Actions run in the order added. The tag identifies an action for removal.
  void addTarget(Action action, const void* tag = nullptr);
  void removeTarget(const void* tag);

  GestureState state() const { return state_; }
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
  bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
  void setDelaysTouchesBegan(bool on) { delaysTouchesBegan_ = on; }
  // The views under a touch this recogniser sees learn that it began only this long after (or
  // as the finger lifts, or once the recogniser fails), and never when it recognises first: a
  // scroll view's drag takes the touch before its content acts on it. 0: at once.
  double touchesBeganDelay() const { return touchesBeganDelay_; }
  void setTouchesBeganDelay(double seconds) { touchesBeganDelay_ = seconds; }
  std::weak_ptr<GestureRecognizerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<GestureRecognizerDelegate> d) { delegate_ = std::move(d); }
  // This recogniser waits until `other` has failed before it recognises.
  void requireToFail(std::shared_ptr<GestureRecognizer> other) { mustFail_ = std::move(other); }

  // Location of the touches' centroid in a view's coordinates (the window's for nullptr).
  Point locationIn(const View* view) const;
  Point locationOfTouch(size_t index, const View* view) const;
  size_t numberOfTouches() const { return touches_.size(); }

  // Touch handling (called by the window); subclasses implement their recognition.
  virtual void touchesBegan(const Touches& touches, const Event& event);
  virtual void touchesMoved(const Touches& touches, const Event& event);
  virtual void touchesEnded(const Touches& touches, const Event& event);
  virtual void touchesCancelled(const Touches& touches, const Event& event);
  // Back to possible, forgetting the touches (after a gesture ends or fails).
  virtual void reset();
  // Whether this recogniser's recognising stops `other` (the default: unless one of the
  // delegates allows both at once).
  virtual bool canPrevent(GestureRecognizer& other);

  // Changes the state; leaving "possible" for began or ended asks whether it may begin and
  // fails instead when not. Actions run for began, changed, ended and cancelled.
  void setState(GestureState state);
  // A continuous recogniser reports a gesture over time (pan, long press, pinch); a discrete one once.
  bool isContinuous() const { return continuous_; }

 protected:
  explicit GestureRecognizer(bool continuous) : continuous_(continuous) {}
  const std::vector<Touch*>& activeTouches() const { return touches_; }
  bool mayBegin();
  // The fingers lifted: a gesture under way ends, one that never began fails.
  void endContinuous();

 private:
  friend class View;
  friend class Window;
  void setView(View* view) { view_ = view; }
  struct Target {
    Action action;
    const void* tag;
  };
  std::vector<Target> targets_;
  View* view_ = nullptr;
  GestureState state_ = GestureState::Possible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  bool delaysTouchesBegan_ = false;
  double touchesBeganDelay_ = 0;
  bool continuous_ = false;
  std::weak_ptr<GestureRecognizerDelegate> delegate_;
  std::shared_ptr<GestureRecognizer> mustFail_;
  std::vector<Touch*> touches_;
  Touch* firstTouch_ = nullptr;
};

class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  int numberOfTapsRequired = 1;
  int numberOfTouchesRequired = 1;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;

 private:
  Point start_;
};

class LongPressGestureRecognizer : public GestureRecognizer {
 public:
  LongPressGestureRecognizer() : GestureRecognizer(true) {}
  explicit LongPressGestureRecognizer(Action action) : GestureRecognizer(true) { addTarget(std::move(action)); }
  double minimumPressDuration = 0.5;
  double allowableMovement = 10;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void reset() override;

 private:
  Point start_;
  unsigned generation_ = 0;
};

class PanGestureRecognizer : public GestureRecognizer {
 public:
  PanGestureRecognizer() : GestureRecognizer(true) {}
  explicit PanGestureRecognizer(Action action) : GestureRecognizer(true) { addTarget(std::move(action)); }
  size_t minimumNumberOfTouches = 1;
  size_t maximumNumberOfTouches = 10;
  // Movement from where the pan started, in a view's coordinate directions.
  Point translationIn(const View* view) const;
  void setTranslation(Point t, const View* view);
  // Points per second over the last move.
  Point velocityIn(const View* view) const;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void touchesCancelled(const Touches& touches, const Event& event) override;
  void reset() override;

 protected:
  // Whether a pan may start from this first touch (the edge pan narrows it).
  virtual bool acceptsStart(Point windowLocation) const {
    (void)windowLocation;
    return true;
  }
  static constexpr double kHysteresis = 10;

 private:
  Point start_;      // window coordinates
  Point last_;
  Point velocity_;   // window coordinates per second
  double lastTime_ = 0;
};

enum RectEdge : unsigned { EdgeNone = 0, EdgeTop = 1, EdgeLeft = 2, EdgeBottom = 4, EdgeRight = 8, EdgeAll = 15 };

class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
 public:
  using PanGestureRecognizer::PanGestureRecognizer;
  unsigned edges = EdgeNone;
  static constexpr double kEdgeWidth = 20;

 protected:
  bool acceptsStart(Point windowLocation) const override;
};

class PinchGestureRecognizer : public GestureRecognizer {
 public:
  PinchGestureRecognizer() : GestureRecognizer(true) {}
  explicit PinchGestureRecognizer(Action action) : GestureRecognizer(true) { addTarget(std::move(action)); }
  double scale = 1;
  double velocity = 0;
  void touchesBegan(const Touches& touches, const Event& event) override;
  void touchesMoved(const Touches& touches, const Event& event) override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  void reset() override;

 private:
  double startDistance_ = 0;
};

}  // namespace ui
