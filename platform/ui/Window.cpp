/*
 * Drives a window's root controller, its queued layout pass and its touches. A touch enters
 * through sendTouches, which drops stale ones, and dispatch then hit-tests it if it is new, tells
 * the recognisers and lastly the views. activeTouches_ holds the touches between their begin and
 * their end, and gates which later phases are accepted. A recogniser can delay a view's
 * touchesBegan, and recognized() can take touches from the views altogether. Delivery objects
 * count nested deliveries in dispatching_, so that cancellings asked for in the middle of one wait
 * until the outermost has finished.
 */
#include "platform/ui/Window.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"

namespace ui {

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {
  isWindow_ = true;
  // A window starts hidden, which is what lets the first makeKeyAndVisible run its showing path
  // instead of returning early.
  setHidden(true);
}

Window::~Window() {
  // The screen may still hold touches of this window: what they met forgets them.
  for (auto& t : activeTouches_) {
    for (auto& r : t->recognizers_) r->reset();
    t->recognizers_.clear();
    t->view_.reset();
  }
  // The root controller's view leaves with the window.
  if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
}

void Window::setHidden(bool hidden) { View::setHidden(hidden); }

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  OS_ASSERT_MAIN_THREAD();
  // Setting the same controller again does nothing: no appearance calls, and its presentations
  // stay up.
  if (controller == root_) return;
  bool visible = !isHidden();
  // This copy keeps the old controller alive to the end of the function, after root_ has been
  // overwritten. Until then root_ still names the old one, so code called during its takedown sees
  // it as the root.
  auto old = root_;
  if (old) {
    // What the old root presents goes with it; nothing of it stays over the new root.
    old->takeDownPresentations();
    if (visible && old->isViewLoaded() && old->view()->window() == this) old->beginAppearanceTransition(false, false);
    if (old->isViewLoaded()) old->view()->removeFromSuperview();
    if (visible) old->endAppearanceTransition();
  }
  root_ = std::move(controller);
  if (!root_) return;
  auto view = root_->view();
  view->setFrame(bounds());
  view->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  if (visible) root_->beginAppearanceTransition(true, false);
  // Index 0 puts the root view beneath subviews that were added to the window directly.
  insertSubview(view, 0);
  if (visible) root_->endAppearanceTransition();
  setNeedsLayout();
}

void Window::makeKeyAndVisible() {
  OS_ASSERT_MAIN_THREAD();
  // Comes before the hidden check, so a window that is already visible still becomes the key
  // window.
  makeKeyWindow();
  if (!isHidden()) return;
  View::setHidden(false);
  // A root set while the window was hidden had its view inserted without appearance calls, so they
  // are made here. The view is inserted again only if it is no longer a direct child of this
  // window.
  if (root_) {
    auto view = root_->view();
    if (view->superview() != this) {
      view->setFrame(bounds());
      view->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
      insertSubview(view, 0);
    }
    root_->beginAppearanceTransition(true, false);
    root_->endAppearanceTransition();
  }
  layoutIfNeeded();
}

void Window::makeKeyWindow() {
  OS_ASSERT_MAIN_THREAD();
  // shared_from_this needs the window to be owned by a shared_ptr already; on a bare object, or
  // within the constructor, it throws std::bad_weak_ptr.
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  Application::shared().setKeyWindow(self);
}

bool Window::isKeyWindow() const { return Application::shared().keyWindow() == this; }

EdgeInsets Window::safeAreaInsets() const {
  // The screen's insets, where the window covers them.
  const Screen& screen = Screen::main();
  Rect safe = screen.bounds().inset(screen.safeAreaInsets());
  Rect f = frame();
  EdgeInsets in;
  // Each edge is the part of the inset this window really overlaps, never below zero. On a 400 by
  // 800 screen with insets of 40 at the top and 20 at the bottom, the safe area runs from y 40 to
  // 780. A window from y 10 to 800 gets top 30 and bottom 20; one from y 100 to 300 gets 0 for
  // both.
  in.top = std::max(0.0, safe.minY() - f.minY());
  in.left = std::max(0.0, safe.minX() - f.minX());
  in.bottom = std::max(0.0, f.maxY() - safe.maxY());
  in.right = std::max(0.0, f.maxX() - safe.maxX());
  return in;
}

Responder* Window::nextResponder() const { return &Application::shared(); }

void Window::scheduleLayoutPass() {
  OS_ASSERT_MAIN_THREAD();
  if (layoutScheduled_) return;
  layoutScheduled_ = true;
  std::weak_ptr<Window> weak = std::static_pointer_cast<Window>(weak_from_this().lock());
  // No shared_ptr owns the window while it is being constructed or destroyed. The flag is put back
  // then, as no queued pass would ever clear it and later requests would all be dropped.
  if (weak.expired()) {
    layoutScheduled_ = false;
    return;
  }
  os::MainQueue::async([weak] {
    auto w = weak.lock();
    if (!w) return;
    // Cleared before the layout, so a request made during the pass queues another one instead of
    // being lost.
    w->layoutScheduled_ = false;
    w->layoutIfNeeded();
  });
}

ViewController* Window::topPresentedViewController() const {
  ViewController* top = nullptr;
  // The root itself counts as nullptr. If the root presents A and A presents B, top goes nullptr,
  // A, B and the result is B.
  for (ViewController* vc = root_.get(); vc; vc = vc->presentedViewController().get()) top = vc == root_.get() ? nullptr : vc;
  return top;
}

ViewController* Window::visibleViewController() const {
  ViewController* vc = root_.get();
  if (!vc) return nullptr;
  while (vc->presentedViewController()) vc = vc->presentedViewController().get();
  // Alternates between going down into the shown child and up through whatever that child
  // presents, until a controller shows no child. With a root container showing C, and C presenting
  // D, the walk is root, C, D.
  for (;;) {
    ViewController* inner = vc->shownChildViewController();
    if (!inner) break;
    vc = inner;
    while (vc->presentedViewController()) vc = vc->presentedViewController().get();
  }
  return vc;
}

// ---- Touches ----

// Counts a delivery of touches under way; the cancellings asked for within it follow it.
class Window::Delivery {
 public:
  // The exception count at entry is kept, not just tested for zero, because a delivery may itself
  // start while another exception is unwinding.
  explicit Delivery(Window& w) : window_(w), exceptions_(std::uncaught_exceptions()) {
    ++window_.dispatching_;
  }
  ~Delivery() {
    // When an exception leaves the delivery, only the count is lowered. Queued cancellings stay in
    // cancelAfterDispatch_ and are sent when a later outermost delivery finishes normally.
    if (std::uncaught_exceptions() > exceptions_)
      --window_.dispatching_;
    else
      window_.finishDispatch();
  }
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

 private:
  Window& window_;
  int exceptions_;
};

namespace {
// Whether a recogniser that holds back the views' touchesBegan still waits to decide.
bool holdsBegan(const GestureRecognizer& r) {
  // Once the recogniser leaves Possible, by recognising or by failing, it no longer holds anything
  // back.
  return r.view() && r.isEnabled() && r.touchesBeganDelay() > 0 &&
         r.state() == GestureState::Possible;
}
}  // namespace

// The caller keeps the returned touch and passes it to the later calls. It comes back even when
// the application ignores input; it is not in activeTouches_ then, so its moves and lift are
// dropped.
std::shared_ptr<Touch> Window::touchDown(Point location) {
  OS_ASSERT_MAIN_THREAD();
  auto touch = std::make_shared<Touch>(this, location, os::Clock::now());
  sendTouches(TouchPhase::Began, {touch});
  return touch;
}

void Window::touchMove(const std::shared_ptr<Touch>& touch, Point location) {
  OS_ASSERT_MAIN_THREAD();
  // The touch is dereferenced before sendTouches can skip a null one, so it must not be null here,
  // nor in touchUp and touchCancel.
  touch->moveTo(location, os::Clock::now());
  sendTouches(TouchPhase::Moved, {touch});
}

void Window::touchUp(const std::shared_ptr<Touch>& touch) {
  OS_ASSERT_MAIN_THREAD();
  touch->timestamp_ = os::Clock::now();
  sendTouches(TouchPhase::Ended, {touch});
}

void Window::touchCancel(const std::shared_ptr<Touch>& touch) {
  OS_ASSERT_MAIN_THREAD();
  touch->timestamp_ = os::Clock::now();
  sendTouches(TouchPhase::Cancelled, {touch});
}

bool Window::isActive(const Touch* touch) const {
  return std::any_of(activeTouches_.begin(), activeTouches_.end(),
                     [&](const auto& t) { return t.get() == touch; });
}

void Window::sendTouches(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches) {
  OS_ASSERT_MAIN_THREAD();
  // A touch already over (its view left the window) or never taken reaches nothing any more.
  std::vector<std::shared_ptr<Touch>> live;
  for (auto& t : touches) {
    // Began takes only touches that are not active yet, and the other phases only those that are.
    // A move for a touch that has ended gives false against true and is skipped, with its phase
    // left alone.
    if (!t || isActive(t.get()) != (phase != TouchPhase::Began)) continue;
    // The same touch can be listed twice, for instance when two overlapping subtrees left the
    // window during one delivery.
    if (std::find(live.begin(), live.end(), t) != live.end()) continue;
    t->setPhase(phase);
    live.push_back(t);
  }
  if (!live.empty()) dispatch(phase, live);
}

bool Window::sendScrollWheel(Point location, Point delta) {
  OS_ASSERT_MAIN_THREAD();
  // A handler may drop the last outside reference to the window, so it is kept alive until the
  // walk is over.
  auto keepSelf = shared_from_this();
  if (isIgnoringInteractionEvents()) return false;
  for (View* v = hitTest(location, nullptr); v; v = v->superview())
    if (v->scrollWheel(v->convertPointFrom(location, nullptr), delta)) return true;
  return false;
}

Event Window::currentEvent() const {
  Event event{os::Clock::now(), {}};
  // The event holds raw pointers, so it must not outlive the touches it lists.
  for (auto& t : activeTouches_) event.allTouches.push_back(t.get());
  return event;
}

void Window::dispatch(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches) {
  // Declared before the Delivery below and so destroyed after it: finishDispatch still runs on a
  // living window even if a handler released it.
  auto keepSelf = shared_from_this();
  if (phase == TouchPhase::Began) {
    // Touches that begin while the application ignores them reach nothing to their end.
    if (isIgnoringInteractionEvents()) {
      // These touches are never added to activeTouches_, so sendTouches refuses their later phases
      // even if input is allowed again before the finger lifts.
      for (auto& t : touches) {
        t->view_.reset();
        t->recognizers_.clear();
        t->deliveredToView_ = false;
      }
      return;
    }
    for (auto& t : touches) {
      View* hit = hitTest(t->location_, nullptr);
      t->view_ = hit ? std::static_pointer_cast<View>(hit->shared_from_this()) : nullptr;
      t->recognizers_.clear();
      t->deliveredToView_ = hit != nullptr;
      t->beganHeld_ = false;
      // The recognisers are chosen once, when the touch begins, from the hit view outwards. One
      // enabled or added later does not join a touch already under way.
      for (View* v = hit; v; v = v->superview())
        for (auto& r : v->gestureRecognizers()) {
          if (!r->isEnabled()) continue;
          if (auto d = r->delegate().lock())
            if (!d->gestureRecognizerShouldReceiveTouch(*r, *t)) continue;
          t->recognizers_.push_back(r);
        }
      // Added before currentEvent() is called, so the event for a beginning touch includes that
      // touch.
      activeTouches_.push_back(t);
    }
  }
  // Lives to the end of the function, after ended touches have left activeTouches_. A queued
  // cancel for a touch that has just ended is therefore filtered out by sendTouches.
  Delivery delivery(*this);
  const Event event = currentEvent();

  // Recognisers first, each with its own touches of this batch; those that wait for another to
  // fail come last.
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
  std::map<GestureRecognizer*, Touches> batch;
  for (auto& t : touches)
    for (auto& r : t->recognizers_) {
      auto& list = batch[r.get()];
      if (list.empty()) recognizers.push_back(r);
      list.push_back(t.get());
    }
  // The sort has to be stable: within each group, recognisers nearer the hit view keep going
  // first.
  std::stable_sort(recognizers.begin(), recognizers.end(),
                   [](const auto& a, const auto& b) { return !a->mustFail_ && b->mustFail_; });
  for (auto& r : recognizers) {
    // Tested right before each call, because an earlier recogniser in this loop may have
    // recognised, and recognized() then fails or cancels others that are still in the list.
    if (!r->view() || r->state() == GestureState::Failed || r->state() == GestureState::Cancelled) continue;
    const Touches& mine = batch[r.get()];
    switch (phase) {
      case TouchPhase::Began: r->touchesBegan(mine, event); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: r->touchesMoved(mine, event); break;
      case TouchPhase::Ended: r->touchesEnded(mine, event); break;
      case TouchPhase::Cancelled: r->touchesCancelled(mine, event); break;
    }
  }
  // Runs after the recognisers saw the touch, so one that has already failed or recognised causes
  // no delay.
  if (phase == TouchPhase::Began)
    for (auto& t : touches) holdBeganIfDelayed(t);

  deliverToViews(phase, touches, event);

  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    for (auto& t : touches)
      activeTouches_.erase(std::remove(activeTouches_.begin(), activeTouches_.end(), t), activeTouches_.end());
    // A recogniser whose touches have all ended starts over.
    for (auto& r : recognizers) {
      bool stillTouched = false;
      for (auto& t : activeTouches_)
        if (std::find(t->recognizers_.begin(), t->recognizers_.end(), r) != t->recognizers_.end()) stillTouched = true;
      if (!stillTouched) {
        r->reset();
        continue;
      }
      // It goes on with its other fingers and forgets these, which may now be freed.
      auto& held = r->touches_;
      for (auto& t : touches)
        held.erase(std::remove(held.begin(), held.end(), t.get()), held.end());
      // The remaining touch that was held longest becomes the first one; firstTouch_ must not keep
      // pointing at a touch that has ended.
      if (std::find(held.begin(), held.end(), r->firstTouch_) == held.end())
        r->firstTouch_ = held.empty() ? nullptr : held.front();
    }
    for (auto& t : touches) {
      t->view_.reset();
      t->recognizers_.clear();
      t->beganHeld_ = false;
    }
  }
}

void Window::deliverToViews(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches,
                            const Event& event) {
  std::map<View*, Touches> byView;
  // Keeps the views in the order of their touches, which the map sorted by address would lose, and
  // keeps each alive while the handlers of the others run.
  std::vector<std::shared_ptr<View>> order;
  for (auto& t : touches) {
    if (t->beganHeld_) {
      const bool stillHeld = std::any_of(t->recognizers_.begin(), t->recognizers_.end(),
                                         [](const auto& r) { return holdsBegan(*r); });
      if (phase == TouchPhase::Cancelled) {
        t->beganHeld_ = false;  // it never began for the views
        continue;
      }
      // A lift (a tap) begins and ends at once; a move goes on holding while a recogniser waits.
      if (phase != TouchPhase::Ended && stillHeld) continue;
      // The late touchesBegan goes out first and the current phase follows below, so the view gets
      // began and then moved or ended within one delivery.
      releaseHeldBegan(t);
    }
    if (!t->deliveredToView_ || !t->view_) continue;
    auto& list = byView[t->view_.get()];
    if (list.empty()) order.push_back(t->view_);
    list.push_back(t.get());
  }
  for (auto& v : order) {
    const Touches& mine = byView[v.get()];
    switch (phase) {
      case TouchPhase::Began: v->touchesBegan(mine, event); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: v->touchesMoved(mine, event); break;
      case TouchPhase::Ended: v->touchesEnded(mine, event); break;
      case TouchPhase::Cancelled: v->touchesCancelled(mine, event); break;
    }
  }
}

void Window::holdBeganIfDelayed(const std::shared_ptr<Touch>& touch) {
  if (!touch->deliveredToView_ || !touch->view_) return;
  double delay = 0;
  // The longest delay wins: with recognisers asking for 0.1 and 0.3 seconds, the touch is held for
  // 0.3.
  for (auto& r : touch->recognizers_)
    if (holdsBegan(*r)) delay = std::max(delay, r->touchesBeganDelay());
  if (delay <= 0) return;
  touch->beganHeld_ = true;
  std::weak_ptr<Window> weakSelf = std::static_pointer_cast<Window>(shared_from_this());
  std::weak_ptr<Touch> weakTouch = touch;
  os::MainQueue::after(delay, [weakSelf, weakTouch] {
    auto self = weakSelf.lock();
    auto t = weakTouch.lock();
    // The hold may have ended earlier through a move, a lift, a cancel or a recognition;
    // beganHeld_ is false then and the timer does nothing. Otherwise it releases the touch even if
    // a recogniser is still undecided.
    if (!self || !t || !t->beganHeld_ || !self->isActive(t.get())) return;
    Delivery delivery(*self);
    self->releaseHeldBegan(t);
  });
}

void Window::releaseHeldBegan(const std::shared_ptr<Touch>& touch) {
  if (!touch->beganHeld_) return;
  // Cleared before the view is called, so a nested call cannot deliver touchesBegan twice.
  touch->beganHeld_ = false;
  if (!touch->deliveredToView_ || !touch->view_) return;
  auto view = touch->view_;
  const TouchPhase phase = touch->phase_;
  // The view must see a beginning touch, although its real phase may already be Moved or Ended.
  // The real phase is restored only if the handler left Began in place, so a newer phase set
  // meanwhile is kept.
  touch->phase_ = TouchPhase::Began;
  view->touchesBegan({touch.get()}, currentEvent());
  if (touch->phase_ == TouchPhase::Began) touch->phase_ = phase;
}

void Window::finishDispatch() {
  // With a delivery nested in another the count goes 2, 1, 0, and only the step to 0 sends the
  // queue.
  if (--dispatching_ > 0 || cancelAfterDispatch_.empty()) return;
  // Taken out before sending, because the cancelling is itself a delivery that ends here again and
  // may have queued more.
  auto pending = std::move(cancelAfterDispatch_);
  cancelAfterDispatch_.clear();
  std::vector<std::shared_ptr<Touch>> touches;
  for (auto& weak : pending)
    if (auto t = weak.lock()) touches.push_back(t);
  if (!touches.empty()) sendTouches(TouchPhase::Cancelled, touches);
}

void Window::cancelTouchesIn(const View& subtree) {
  OS_ASSERT_MAIN_THREAD();
  std::vector<std::shared_ptr<Touch>> gone;
  for (auto& t : activeTouches_)
    if (t->view_ && t->view_->isDescendantOf(&subtree)) gone.push_back(t);
  if (gone.empty()) return;
  if (dispatching_ > 0) {
    // Queued as weak references: a touch that ends and is freed in the meantime needs no
    // cancelling.
    cancelAfterDispatch_.insert(cancelAfterDispatch_.end(), gone.begin(), gone.end());
    return;
  }
  sendTouches(TouchPhase::Cancelled, gone);
}

void Window::recognized(GestureRecognizer& r) {
  auto keepSelf = shared_from_this();
  // Usually nested inside dispatch, but a recogniser can also recognise outside any touch
  // delivery; views leaving the window in the handlers below are then still cancelled afterwards.
  Delivery delivery(*this);
  const Event event = currentEvent();
  auto met = [&r](const Touch& t) {
    return std::any_of(t.recognizers_.begin(), t.recognizers_.end(),
                       [&](const auto& o) { return o.get() == &r; });
  };
  // Recognising stops the others on the same touches and takes the touches from the views.
  std::vector<std::shared_ptr<GestureRecognizer>> others;
  for (auto& t : activeTouches_)
    if (met(*t))
      for (auto& o : t->recognizers_)
        if (o.get() != &r && std::find(others.begin(), others.end(), o) == others.end())
          others.push_back(o);
  for (auto& o : others) {
    if (!r.canPrevent(*o)) continue;
    // One that was still undecided simply fails, while one already under way is cancelled through
    // setState. Those in other states are left as they are.
    if (o->state() == GestureState::Possible)
      o->state_ = GestureState::Failed;
    else if (o->state() == GestureState::Began || o->state() == GestureState::Changed)
      o->setState(GestureState::Cancelled);
  }
  if (r.cancelsTouchesInView()) {
    // A copy, since a view's handler may change activeTouches_ during the loop.
    auto touches = activeTouches_;
    for (auto& t : touches) {
      if (!t->deliveredToView_ || !met(*t)) continue;
      // Cleared before the view is told, so the touch is cancelled for it only once and
      // deliverToViews skips it from now on.
      t->deliveredToView_ = false;
      // A touch the views were not yet told of never begins for them.
      if (t->beganHeld_) {
        t->beganHeld_ = false;
        continue;
      }
      if (auto v = t->view_) v->touchesCancelled({t.get()}, event);
    }
  }
}

}  // namespace ui
