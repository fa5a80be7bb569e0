#include "platform/ui/Window.h"

#include <algorithm>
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
  setHidden(true);
}

Window::~Window() {
  // The root controller's view leaves with the window.
  if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
}

void Window::setHidden(bool hidden) { View::setHidden(hidden); }

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  OS_ASSERT_MAIN_THREAD();
  if (controller == root_) return;
  bool visible = !isHidden();
  auto old = root_;
  if (old) {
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
  insertSubview(view, 0);
  if (visible) root_->endAppearanceTransition();
  setNeedsLayout();
}

void Window::makeKeyAndVisible() {
  OS_ASSERT_MAIN_THREAD();
  makeKeyWindow();
  if (!isHidden()) return;
  View::setHidden(false);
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
  if (weak.expired()) {
    layoutScheduled_ = false;
    return;
  }
  os::MainQueue::async([weak] {
    auto w = weak.lock();
    if (!w) return;
    w->layoutScheduled_ = false;
    w->layoutIfNeeded();
  });
}

ViewController* Window::topPresentedViewController() const {
  ViewController* top = nullptr;
  for (ViewController* vc = root_.get(); vc; vc = vc->presentedViewController().get()) top = vc == root_.get() ? nullptr : vc;
  return top;
}

ViewController* Window::visibleViewController() const {
  ViewController* vc = root_.get();
  if (!vc) return nullptr;
  while (vc->presentedViewController()) vc = vc->presentedViewController().get();
  for (;;) {
    ViewController* inner = vc->shownChildViewController();
    if (!inner) break;
    vc = inner;
    while (vc->presentedViewController()) vc = vc->presentedViewController().get();
  }
  return vc;
}

// ---- Touches ----

std::shared_ptr<Touch> Window::touchDown(Point location) {
  OS_ASSERT_MAIN_THREAD();
  auto touch = std::make_shared<Touch>(this, location, os::Clock::now());
  sendTouches(TouchPhase::Began, {touch});
  return touch;
}

void Window::touchMove(const std::shared_ptr<Touch>& touch, Point location) {
  OS_ASSERT_MAIN_THREAD();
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

void Window::sendTouches(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches) {
  OS_ASSERT_MAIN_THREAD();
  for (auto& t : touches) t->setPhase(phase);
  dispatch(phase, touches);
}

bool Window::sendScrollWheel(Point location, Point delta) {
  OS_ASSERT_MAIN_THREAD();
  auto keepSelf = shared_from_this();
  if (isIgnoringInteractionEvents()) return false;
  for (View* v = hitTest(location, nullptr); v; v = v->superview())
    if (v->scrollWheel(v->convertPointFrom(location, nullptr), delta)) return true;
  return false;
}

void Window::dispatch(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches) {
  auto keepSelf = shared_from_this();
  if (phase == TouchPhase::Began) {
    // Touches that begin while the application ignores them reach nothing to their end.
    if (isIgnoringInteractionEvents()) {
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
      for (View* v = hit; v; v = v->superview())
        for (auto& r : v->gestureRecognizers()) {
          if (!r->isEnabled()) continue;
          if (auto d = r->delegate().lock())
            if (!d->gestureRecognizerShouldReceiveTouch(*r, *t)) continue;
          t->recognizers_.push_back(r.get());
        }
      activeTouches_.push_back(t);
    }
  }
  Event event{os::Clock::now(), {}};
  for (auto& t : activeTouches_) event.allTouches.push_back(t.get());

  // Recognisers first, each with its own touches of this batch; those that wait for another to
  // fail come last.
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
  std::map<GestureRecognizer*, Touches> batch;
  for (auto& t : touches)
    for (GestureRecognizer* r : t->recognizers_) {
      auto& list = batch[r];
      if (list.empty()) recognizers.push_back(std::static_pointer_cast<GestureRecognizer>(r->shared_from_this()));
      list.push_back(t.get());
    }
  std::stable_sort(recognizers.begin(), recognizers.end(),
                   [](const auto& a, const auto& b) { return !a->mustFail_ && b->mustFail_; });
  for (auto& r : recognizers) {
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

  // Then the views.
  std::map<View*, Touches> byView;
  std::vector<std::shared_ptr<View>> order;
  for (auto& t : touches) {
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

  if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled) return;
  for (auto& t : touches)
    activeTouches_.erase(std::remove(activeTouches_.begin(), activeTouches_.end(), t), activeTouches_.end());
  // A recogniser whose touches have all ended starts over.
  for (auto& r : recognizers) {
    bool stillTouched = false;
    for (auto& t : activeTouches_)
      if (std::find(t->recognizers_.begin(), t->recognizers_.end(), r.get()) != t->recognizers_.end()) stillTouched = true;
    if (stillTouched) continue;
    r->reset();
  }
  for (auto& t : touches) t->view_.reset();
}

void Window::recognized(GestureRecognizer& r) {
  Event event{os::Clock::now(), {}};
  for (auto& t : activeTouches_) event.allTouches.push_back(t.get());
  // Recognising stops the others on the same touches and takes the touches from the views.
  std::set<GestureRecognizer*> others;
  for (auto& t : activeTouches_)
    if (std::find(t->recognizers_.begin(), t->recognizers_.end(), &r) != t->recognizers_.end())
      for (GestureRecognizer* o : t->recognizers_)
        if (o != &r) others.insert(o);
  for (GestureRecognizer* o : others) {
    if (!r.canPrevent(*o)) continue;
    if (o->state() == GestureState::Possible)
      o->state_ = GestureState::Failed;
    else if (o->state() == GestureState::Began || o->state() == GestureState::Changed)
      o->setState(GestureState::Cancelled);
  }
  if (!r.cancelsTouchesInView()) return;
  auto touches = activeTouches_;
  for (auto& t : touches) {
    if (!t->deliveredToView_ || std::find(t->recognizers_.begin(), t->recognizers_.end(), &r) == t->recognizers_.end())
      continue;
    t->deliveredToView_ = false;
    if (t->view_) t->view_->touchesCancelled({t.get()}, event);
  }
}

}  // namespace ui
