#include "platform/ui/NavigationController.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace ui {

// The pop gesture's own delegate: a swipe begins only when there is a screen to go back to.
class NavigationController::PopGestureDelegate final : public GestureRecognizerDelegate {
 public:
  explicit PopGestureDelegate(NavigationController* nav) : nav(nav) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override {
    return nav && nav->stack_.size() > 1 && !nav->isTransitioning();
  }
  NavigationController* nav;
};

namespace {

// The platform's push and pop: the new screen slides in from the right over the old one, which
// moves a third of the width to the left; a pop does the reverse.
class SlideAnimator final : public AnimatedTransitioning {
 public:
  SlideAnimator(NavigationOperation op, std::weak_ptr<View> bar) : op_(op), bar_(std::move(bar)) {}
  double transitionDuration(const TransitionContext*) const override {
    return NavigationController::kTransitionDuration;
  }
  void animateTransition(TransitionContext& ctx) override {
    auto from = ctx.viewControllerForKey(TransitionKey::From);
    auto to = ctx.viewControllerForKey(TransitionKey::To);
    auto fromView = from->view();
    auto toView = to->view();
    View& container = ctx.containerView();
    double w = container.bounds().width();
    Rect final = ctx.finalFrame(*to);
    Rect start = ctx.initialFrame(*from);
    if (op_ == NavigationOperation::Pop) {
      container.insertSubviewBelow(toView, fromView.get());
      toView->setFrame(final.offsetBy(-w / 3, 0));
    } else {
      container.insertSubviewBelow(toView, bar_.lock().get());
      toView->setFrame(final.offsetBy(w, 0));
    }
    bool push = op_ != NavigationOperation::Pop;
    std::weak_ptr<TransitionContext> weak =
        std::static_pointer_cast<TransitionContext>(ctx.shared_from_this());
    View::animate(
        NavigationController::kTransitionDuration, 0, AnimationCurveEaseInOut,
        [=] {
          toView->setFrame(final);
          fromView->setFrame(start.offsetBy(push ? -w / 3 : w, 0));
        },
        [weak](bool) {
          if (auto c = weak.lock()) c->completeTransition(!c->transitionWasCancelled());
        });
  }

 private:
  NavigationOperation op_;
  std::weak_ptr<View> bar_;  // the controller's, which may go first
};

}  // namespace

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
  bar_ = std::make_shared<NavigationBar>();
  popGesture_ = std::make_shared<ScreenEdgePanGestureRecognizer>();
  popGesture_->edges = EdgeLeft;
  popDelegate_ = std::make_shared<PopGestureDelegate>(this);
  popGesture_->setDelegate(popDelegate_);
  if (root) {
    addChildViewController(root);
    stack_.push_back(root);
    root->didMoveToParentViewController(this);
  }
}

NavigationController::~NavigationController() {
  popDelegate_->nav = nullptr;
}

void NavigationController::loadView() {
  auto root = std::make_shared<View>(Screen::main().bounds());
  root->setBackgroundColor(Color::whiteColor());
  setView(root);
  std::weak_ptr<NavigationController> weak =
      std::static_pointer_cast<NavigationController>(weak_from_this().lock());
  bar_->setBackAction([weak] {
    if (auto nav = weak.lock()) nav->popViewController(true);
  });
  popGesture_->addTarget([weak](GestureRecognizer& g) {
    if (auto nav = weak.lock()) nav->handlePopGesture(g);
  });
  root->addSubview(bar_);
  root->addGestureRecognizer(popGesture_);
  if (ViewController* top = topViewController()) {
    auto v = top->view();
    v->setFrame(contentFrame());
    root->insertSubviewBelow(v, bar_.get());
  }
  updateBar();
}

Rect NavigationController::contentFrame() const {
  View* v = viewIfLoaded();
  if (!v) return Screen::main().bounds();
  Rect b = v->bounds();
  if (!barHidden_ && !bar_->isTranslucent()) {
    double top = bar_->frame().maxY();
    return Rect(b.minX(), top, b.width(), std::max(0.0, b.height() - top));
  }
  return b;
}

void NavigationController::viewWillLayoutSubviews() {
  View* v = viewIfLoaded();
  if (!v) return;
  // The bar sits under the status area: the window's safe top where the view meets it.
  double top = 0;
  if (Window* w = v->window()) {
    Rect safe = w->bounds().inset(w->safeAreaInsets());
    top = std::max(0.0, v->convertPointFrom(Point{0, safe.minY()}, w).y);
  } else {
    top = Screen::main().safeAreaInsets().top;
  }
  bar_->setHidden(barHidden_);
  bar_->setFrame(Rect(0, top, v->bounds().width(), NavigationBar::kHeight));
  if (ViewController* t = topViewController(); t && t->isViewLoaded() && !isTransitioning())
    t->viewIfLoaded()->setFrame(contentFrame());
}

EdgeInsets NavigationController::childInsets(const ViewController& child) const {
  EdgeInsets in;
  if (barHidden_ || !child.isViewLoaded()) return in;
  double covered = bar_->frame().maxY() - child.viewIfLoaded()->frame().minY();
  in.top = std::max(0.0, covered);
  return in;
}

void NavigationController::appearanceWillChange(bool appearing, bool animated) {
  ViewController::appearanceWillChange(appearing, animated);
  if (ViewController* top = topViewController())
    top->beginAppearanceTransition(appearing, animated);
}

void NavigationController::appearanceDidChange(bool appearing, bool animated) {
  ViewController::appearanceDidChange(appearing, animated);
  if (ViewController* top = topViewController()) top->endAppearanceTransition();
}

ViewController* NavigationController::visibleViewController() const {
  if (presentedViewController()) return presentedViewController().get();
  return topViewController();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
  OS_ASSERT_MAIN_THREAD();
  barHidden_ = hidden;
  bar_->setHidden(hidden);
  if (View* v = viewIfLoaded()) {
    v->setNeedsLayout();
    for (auto& s : v->subviews()) s->setNeedsLayout();
  }
}

void NavigationController::updateBar() {
  std::vector<std::shared_ptr<NavigationItem>> items;
  for (auto& vc : stack_) items.push_back(vc->navigationItemPtr());
  bar_->setItems(std::move(items));
  if (View* v = viewIfLoaded()) v->setNeedsLayout();
  if (ViewController* parent = parentViewController())
    if (View* pv = parent->viewIfLoaded()) pv->setNeedsLayout();
}

void NavigationController::transition(std::shared_ptr<ViewController> from,
                                      std::shared_ptr<ViewController> to, NavigationOperation op,
                                      bool animated,
                                      std::shared_ptr<InteractiveTransitioning> interaction,
                                      std::function<void(bool)> finished) {
  auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
  // A pushed screen that hides the container's bars (a tab bar) has them gone from the push's
  // start, as on a phone: the container lays out first, so the coming screen is placed at its
  // final size and what it builds on arrival fits the screen it stays on.
  if (ViewController* parent = parentViewController();
      op == NavigationOperation::Push && parent && parent->isViewLoaded()) {
    parent->viewIfLoaded()->setNeedsLayout();
    parent->viewIfLoaded()->layoutIfNeeded();
  }
  ++transitioning_;
  auto d = delegate_.lock();
  // The coming screen rules the window now: the interface turns to what it allows first, so that
  // it is built and laid out once, in the orientation it stays in. (A swipe back may yet be let
  // go: it turns when it ends.)
  if (!interaction) Application::shared().updateInterfaceOrientation();
  to->view();  // the coming screen loads before the appearance calls
  if (d) d->willShowViewController(*this, *to, animated);
  from->beginAppearanceTransition(false, animated);
  to->beginAppearanceTransition(true, animated);
  auto ctx = std::make_shared<TransitionContext>(view(), from, to, animated);
  ctx->setInitialFrame(*from, from->view()->frame());
  ctx->setFinalFrame(*to, contentFrame());
  std::shared_ptr<AnimatedTransitioning> animator;
  if (animated) {
    if (d) animator = d->animationControllerForOperation(*this, op, *from, *to);
    if (animator && !interaction && d) interaction = d->interactionControllerFor(*this, *animator);
    if (!animator) animator = std::make_shared<SlideAnimator>(op, bar_);
  } else {
    auto v = to->view();
    v->setFrame(contentFrame());
    view()->insertSubviewBelow(v, bar_.get());
  }
  ctx->setAnimator(animator);
  std::weak_ptr<NavigationController> weak = self;
  ctx->setCompletion([weak, from, to, animated, finished = std::move(finished)](bool done) {
    auto nav = weak.lock();
    if (!nav) return;
    --nav->transitioning_;
    if (done) {
      if (nav->topViewController() != from.get() && from->isViewLoaded() &&
          from->viewIfLoaded()->superview() == nav->viewIfLoaded())
        from->viewIfLoaded()->removeFromSuperview();
      from->endAppearanceTransition();
      to->endAppearanceTransition();
    } else {
      // Cancelled: the leaving screen stays, the coming one goes away again.
      from->beginAppearanceTransition(true, animated);
      to->beginAppearanceTransition(false, animated);
      from->endAppearanceTransition();
      to->endAppearanceTransition();
      if (to->isViewLoaded()) to->viewIfLoaded()->removeFromSuperview();
    }
    if (finished) finished(done);
    nav->updateBar();
    if (done)
      if (auto dd = nav->delegate_.lock()) dd->didShowViewController(*nav, *to, animated);
  });
  ctx->start(interaction);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> vc, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  if (!vc || std::find(stack_.begin(), stack_.end(), vc) != stack_.end() ||
      vc->parentViewController())
    return;
  std::shared_ptr<ViewController> from = stack_.empty() ? nullptr : stack_.back();
  addChildViewController(vc);
  stack_.push_back(vc);
  vc->setMovingToParent(true);
  updateBar();
  bool shown = isViewLoaded() && viewIfLoaded()->window() && isAppeared();
  if (!shown || !from) {
    if (isViewLoaded()) {
      if (from && from->isViewLoaded()) from->viewIfLoaded()->removeFromSuperview();
      auto v = vc->view();
      v->setFrame(contentFrame());
      view()->insertSubviewBelow(v, bar_.get());
      if (shown) {
        vc->beginAppearanceTransition(true, false);
        vc->endAppearanceTransition();
      } else if (from && isAppearing()) {
        // Pushed while this controller is itself coming on screen (a presented screen going
        // away): the old top leaves, and the new one takes over the appearance this controller
        // completes when its own transition ends.
        from->beginAppearanceTransition(false, false);
        from->endAppearanceTransition();
        vc->beginAppearanceTransition(true, false);
      }
    }
    vc->setMovingToParent(false);
    vc->didMoveToParentViewController(this);
    return;
  }
  std::weak_ptr<NavigationController> weak =
      std::static_pointer_cast<NavigationController>(shared_from_this());
  transition(from, vc, NavigationOperation::Push, animated, nullptr, [weak, vc](bool) {
    auto nav = weak.lock();
    if (!nav) return;
    vc->setMovingToParent(false);
    vc->didMoveToParentViewController(nav.get());
  });
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  auto popped =
      popTo(stack_.size() >= 2 ? stack_[stack_.size() - 2].get() : nullptr, animated, nullptr);
  return popped.empty() ? nullptr : popped.back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const ViewController* vc, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  return popTo(vc, animated, nullptr);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(
    bool animated) {
  OS_ASSERT_MAIN_THREAD();
  return popTo(stack_.empty() ? nullptr : stack_.front().get(), animated, nullptr);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popTo(
    const ViewController* target, bool animated,
    std::shared_ptr<InteractiveTransitioning> interaction) {
  auto it =
      std::find_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == target; });
  if (!target || it == stack_.end() || it + 1 == stack_.end()) return {};
  std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
  stack_.erase(it + 1, stack_.end());
  auto from = popped.back();
  auto to = stack_.back();
  // The screens leave from the top down, so that each gives back what it changed of what they
  // share (the bar's look) before the one below it does. Those between the two were not on
  // screen: they just leave.
  from->willMoveToParentViewController(nullptr);
  for (size_t i = popped.size() - 1; i-- > 0;) {
    auto& mid = popped[i];
    mid->willMoveToParentViewController(nullptr);
    if (mid->isViewLoaded() && mid->viewIfLoaded()->superview() == viewIfLoaded())
      mid->viewIfLoaded()->removeFromSuperview();
    mid->removeFromParentViewController();
  }
  from->setMovingFromParent(true);
  updateBar();
  bool shown = isViewLoaded() && viewIfLoaded()->window() && isAppeared();
  if (!shown) {
    if (isViewLoaded()) {
      if (from->isViewLoaded()) from->viewIfLoaded()->removeFromSuperview();
      auto v = to->view();
      v->setFrame(contentFrame());
      view()->insertSubviewBelow(v, bar_.get());
    }
    from->setMovingFromParent(false);
    from->removeFromParentViewController();
    return popped;
  }
  std::weak_ptr<NavigationController> weak =
      std::static_pointer_cast<NavigationController>(shared_from_this());
  transition(from, to, NavigationOperation::Pop, animated, interaction, [weak, from](bool done) {
    auto nav = weak.lock();
    if (!nav) return;
    from->setMovingFromParent(false);
    if (done) {
      from->removeFromParentViewController();
    } else {
      nav->stack_.push_back(from);  // the swipe was let go early: the screen stays
    }
  });
  return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> list,
                                              bool animated) {
  OS_ASSERT_MAIN_THREAD();
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  if (list.empty()) return;
  std::shared_ptr<ViewController> oldTop = stack_.empty() ? nullptr : stack_.back();
  auto newTop = list.back();
  bool wasInStack = std::find(stack_.begin(), stack_.end(), newTop) != stack_.end();
  // From the top down, as a pop leaves.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    auto& old = *it;
    if (std::find(list.begin(), list.end(), old) != list.end() || old == oldTop) continue;
    old->willMoveToParentViewController(nullptr);
    if (old->isViewLoaded() && old->viewIfLoaded()->superview() == viewIfLoaded())
      old->viewIfLoaded()->removeFromSuperview();
    old->removeFromParentViewController();
  }
  for (auto& vc : list)
    if (vc->parentViewController() != this) {
      addChildViewController(vc);
      vc->didMoveToParentViewController(this);
    }
  stack_ = list;
  updateBar();
  bool oldTopKept = oldTop && std::find(list.begin(), list.end(), oldTop) != list.end();
  auto releaseOldTop = [oldTop, oldTopKept] {
    if (oldTop && !oldTopKept) {
      oldTop->willMoveToParentViewController(nullptr);
      oldTop->removeFromParentViewController();
    }
  };
  if (oldTop == newTop) return;
  bool shown = isViewLoaded() && viewIfLoaded()->window() && isAppeared();
  if (!shown || !oldTop) {
    if (isViewLoaded()) {
      if (oldTop && oldTop->isViewLoaded()) oldTop->viewIfLoaded()->removeFromSuperview();
      auto v = newTop->view();
      v->setFrame(contentFrame());
      view()->insertSubviewBelow(v, bar_.get());
      if (shown) {
        newTop->beginAppearanceTransition(true, false);
        newTop->endAppearanceTransition();
      }
    }
    releaseOldTop();
    return;
  }
  transition(oldTop, newTop, wasInStack ? NavigationOperation::Pop : NavigationOperation::Push,
             animated, nullptr, [releaseOldTop](bool) { releaseOldTop(); });
}

void NavigationController::handlePopGesture(GestureRecognizer& g) {
  auto& pan = static_cast<PanGestureRecognizer&>(g);
  View* v = viewIfLoaded();
  double width = v ? v->bounds().width() : Screen::main().bounds().width();
  switch (g.state()) {
    case GestureState::Began:
      // Screens with a back item of their own replace the gesture's delegate (or clear it), and
      // with it the check above: the stack still goes back one screen at a time, never under a
      // pop or push that is still running.
      if (stack_.size() < 2 || isTransitioning()) return;
      popDriver_ = std::make_shared<PercentDrivenInteractiveTransition>();
      popTo(stack_[stack_.size() - 2].get(), true, popDriver_);
      break;
    case GestureState::Changed:
      if (popDriver_) popDriver_->updateInteractiveTransition(pan.translationIn(v).x / width);
      break;
    case GestureState::Ended:
    case GestureState::Cancelled: {
      if (!popDriver_) return;
      auto driver = std::move(popDriver_);
      bool complete = g.state() == GestureState::Ended &&
                      (driver->percentComplete() > 0.5 || pan.velocityIn(v).x > 500);
      if (complete)
        driver->finishInteractiveTransition();
      else
        driver->cancelInteractiveTransition();
      break;
    }
    default:
      break;
  }
}

}  // namespace ui
