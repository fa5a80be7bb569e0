#pragma once
// A window: the root of a view tree on the screen. It shows its root controller's view, takes
// the screen's bounds, runs the layout pass when a view in it asks for one, and turns touches
// into hit-tested deliveries to gesture recognisers and views. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace ui {

class ViewController;

class Window : public View {
 public:
  Window();
  explicit Window(const Rect& frame);
  ~Window() override;

  std::shared_ptr<ViewController> rootViewController() const { return root_; }
  // Shows the controller's view filling the window; a visible window gives the old root its
  // disappear calls and the new one its appear calls.
  void setRootViewController(std::shared_ptr<ViewController> controller);
  // Makes this the key window and shows it.
  void makeKeyAndVisible();
  void makeKeyWindow();
  bool isKeyWindow() const;
  double windowLevel() const { return level_; }
  void setWindowLevel(double level) { level_ = level; }
  void setHidden(bool hidden) override;

  Window* window() const override { return const_cast<Window*>(this); }
  EdgeInsets safeAreaInsets() const override;
  Responder* nextResponder() const override;

  // Asks for one layout pass on the main queue (at most one waits at a time).
  void scheduleLayoutPass();

  // Touches, as the screen reports them (locations in window coordinates). A touch that begins
  // is hit-tested; recognisers on the hit view and its ancestors see it first.
  std::shared_ptr<Touch> touchDown(Point location);
  void touchMove(const std::shared_ptr<Touch>& touch, Point location);
  void touchUp(const std::shared_ptr<Touch>& touch);
  void touchCancel(const std::shared_ptr<Touch>& touch);
  // Several fingers at once (a pinch).
  void sendTouches(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches);
  // The wheel at a window point: the innermost view under it that scrolls there takes it
  // (View::scrollWheel); false when none does.
  bool sendScrollWheel(Point location, Point delta);

  // Screen points and this window's own, which start at its frame's origin.
  Point pointFromScreen(Point p) const { return {p.x - frame().minX(), p.y - frame().minY()}; }
  Point pointToScreen(Point p) const { return {p.x + frame().minX(), p.y + frame().minY()}; }

  // The innermost controller shown: the root, through containers and presentations.
  ViewController* visibleViewController() const;
  // The controller presented last over the root (nullptr when none).
  ViewController* topPresentedViewController() const;
  // A recogniser of a view in this window recognised: the others on its touches stop, and the
  // views lose the touches when it cancels touches in views.
  void recognized(GestureRecognizer& recognizer);
  // The view is leaving the window: the touches that began on it or inside it are cancelled (their
  // views and recognisers are told so), and their later moves and lift reach nothing. Within a
  // delivery of touches the cancelling follows that delivery.
  void cancelTouchesIn(const View& subtree);

 private:
  class Delivery;
  void dispatch(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches);
  void deliverToViews(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches,
                      const Event& event);
  void releaseHeldBegan(const std::shared_ptr<Touch>& touch);
  void holdBeganIfDelayed(const std::shared_ptr<Touch>& touch);
  bool isActive(const Touch* touch) const;
  void finishDispatch();
  Event currentEvent() const;
  std::shared_ptr<ViewController> root_;
  double level_ = 0;
  bool layoutScheduled_ = false;
  std::vector<std::shared_ptr<Touch>> activeTouches_;
  int dispatching_ = 0;
  std::vector<std::weak_ptr<Touch>> cancelAfterDispatch_;
};

}  // namespace ui
