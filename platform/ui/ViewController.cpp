/*
 * Runs the life of a screen's controller: it loads the view on demand, steps an appearance state
 * through begin and end calls, and shows or takes down other controllers through a
 * TransitionContext. Presenting and dismissing share one shape: the opening call links or looks up
 * the two controllers, begins their appearance transitions and starts the context, whose
 * completion then calls the matching finish method to end or undo them. The Presentation record
 * carries what the finish step needs, such as where the presenting view stood. Parents own
 * children and presenters own what they present, while the pointers back are raw and have to be
 * cleared whenever a link is cut.
 */
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <atomic>

#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

constexpr double kModalDuration = 0.3;

// Styles not named here take the presenter's view out, so PageSheet, FormSheet, Popover and
// Automatic behave like FullScreen in this respect.
bool removesPresenter(ModalPresentationStyle s) {
  return s != ModalPresentationStyle::Custom && s != ModalPresentationStyle::OverFullScreen &&
         s != ModalPresentationStyle::OverCurrentContext;
}

// The platform's own modal animation: the presented view rises from the bottom; on dismissal it
// goes down. Values are final at once; the transition completes after the duration.
class ModalAnimator final : public AnimatedTransitioning {
 public:
  explicit ModalAnimator(bool presenting) : presenting_(presenting) {}
  double transitionDuration(const TransitionContext*) const override { return kModalDuration; }
  // Both directions end in completeTransition, which is what leads to the controller's finish
  // step. The unanimated paths call it before returning, so the code after ctx->start() can't
  // assume the transition is still running.
  void animateTransition(TransitionContext& ctx) override {
    auto to = ctx.viewControllerForKey(TransitionKey::To);
    auto from = ctx.viewControllerForKey(TransitionKey::From);
    View& container = ctx.containerView();
    // The animation's end callback holds the context weakly, so a pending animation doesn't keep a
    // finished or dropped transition alive.
    std::weak_ptr<TransitionContext> weak = std::static_pointer_cast<TransitionContext>(ctx.shared_from_this());
    auto done = [weak](bool) {
      // A cancelled transition reports false, which sends the finish method down its undo path.
      if (auto c = weak.lock()) c->completeTransition(!c->transitionWasCancelled());
    };
    if (presenting_) {
      auto view = to->view();
      Rect final = ctx.finalFrame(*to);
      container.addSubview(view);
      if (!ctx.isAnimated()) {
        view->setFrame(final);
        ctx.completeTransition(true);
        return;
      }
      // The view starts one container height below its final place. In a container 800 high, a
      // final y of 0 gives a starting y of 800, and the animation brings it back to 0.
      view->setFrame(final.offsetBy(0, container.bounds().height()));
      View::animate(kModalDuration, 0, AnimationCurveEaseOut, [view, final] { view->setFrame(final); }, done);
    } else {
      auto view = from->view();
      // Nothing is moved here: finishDismissal takes the view and its container out, so an
      // unanimated dismissal needs no end frame.
      if (!ctx.isAnimated()) {
        ctx.completeTransition(true);
        return;
      }
      Rect end = view->frame().offsetBy(0, container.bounds().height());
      View::animate(kModalDuration, 0, AnimationCurveEaseIn, [view, end] { view->setFrame(end); }, done);
    }
  }

 private:
  bool presenting_;
};

}  // namespace

// What one presentation has to remember until it is dismissed. The finish methods copy the pointer
// to a local first, because they reset the member while still reading the record.
struct ViewController::Presentation {
  std::shared_ptr<View> container;
  std::weak_ptr<View> hostParent;
  // Position among the parent's subviews, so the view returns to the same depth. With subviews [a,
  // host, b] it is 1.
  size_t hostIndex = 0;
  // The presenting view filled its parent: put back, it fills it again (the screen may have
  // turned while it was away).
  bool hostFilledParent = false;
  bool removesPresenter = false;
  std::function<void()> presentCompletion;
  std::function<void()> dismissCompletion;
};

namespace {
// Atomic because controllers may be counted from any thread, unlike the rest of the class.
std::atomic<long> liveControllers{0};
}  // namespace

long ViewController::liveCount() { return liveControllers.load(); }

ViewController::ViewController() { ++liveControllers; }

ViewController::~ViewController() {
  --liveControllers;
  // The view and the child controllers can outlive this object through other shared pointers, so
  // their raw pointers back to it are cleared here.
  if (view_) view_->viewController_ = nullptr;
  for (auto& c : children_) c->parent_ = nullptr;
  if (presented_) presented_->presenting_ = nullptr;
}

// ---- View ----

std::shared_ptr<View> ViewController::view() {
  OS_ASSERT_MAIN_THREAD();
  // The loading flag stops recursion: a loadView override that calls view() gets null back instead
  // of starting a second load. The flag is down and view_ is set before viewDidLoad, so that
  // method can use view() freely.
  if (!view_ && !loadingView_) {
    loadingView_ = true;
    loadView();
    // A loadView override that sets no view still leaves the controller with a plain one, so the
    // load isn't tried again on the next call.
    if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
    loadingView_ = false;
    if (screenHooks().didLoad) screenHooks().didLoad(*this);
    viewDidLoad();
  }
  return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
  OS_ASSERT_MAIN_THREAD();
  // The old view lets go of the controller first. Otherwise a replaced view that is still held
  // elsewhere would keep pointing here.
  if (view_) view_->viewController_ = nullptr;
  view_ = std::move(view);
  if (view_) view_->viewController_ = this;
}

void ViewController::loadView() { setView(std::make_shared<View>(Screen::main().bounds())); }

// ---- Appearance ----

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  // Repeated calls in the same direction do nothing, but a reversal is accepted midway: Appearing
  // can go straight to Disappearing, with no did-appear call between. The undo paths of a
  // cancelled presentation or dismissal depend on this.
  if (appearing) {
    if (appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing) return;
    // Loads the view before the state changes, so viewDidLoad runs ahead of viewWillAppear.
    view();
    appearance_ = Appearance::Appearing;
  } else {
    if (appearance_ == Appearance::Disappeared || appearance_ == Appearance::Disappearing) return;
    appearance_ = Appearance::Disappearing;
  }
  transitionAnimated_ = animated;
  appearanceWillChange(appearing, animated);
}

void ViewController::endAppearanceTransition() {
  OS_ASSERT_MAIN_THREAD();
  // The state is settled before the callback, so isAppeared() is already true inside
  // viewDidAppear. When no transition is open, the call has no effect.
  if (appearance_ == Appearance::Appearing) {
    appearance_ = Appearance::Appeared;
    appearanceDidChange(true, transitionAnimated_);
  } else if (appearance_ == Appearance::Disappearing) {
    appearance_ = Appearance::Disappeared;
    appearanceDidChange(false, transitionAnimated_);
  }
}

void ViewController::appearanceWillChange(bool appearing, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  if (appearing) {
    if (screenHooks().willAppear) screenHooks().willAppear(*this);
    viewWillAppear(animated);
  } else
    viewWillDisappear(animated);
  if (!shouldAutomaticallyForwardAppearanceMethods()) return;
  // Works on a copy because a child's callback may add or remove children, which would invalidate
  // the iteration.
  auto children = children_;
  // A child takes part when its view is loaded and lies inside this one. Children held but not on
  // show get no calls, and their views aren't loaded by this.
  for (auto& c : children)
    if (c->isViewLoaded() && view_ && c->view_->isDescendantOf(view_.get())) c->beginAppearanceTransition(appearing, animated);
}

void ViewController::appearanceDidChange(bool appearing, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  // Another screen rules the window now: the interface turns to what it allows.
  Application::shared().setNeedsOrientationUpdate();
  if (appearing)
    viewDidAppear(animated);
  else {
    viewDidDisappear(animated);
    if (screenHooks().didDisappear) screenHooks().didDisappear(*this);
  }
  if (!shouldAutomaticallyForwardAppearanceMethods()) return;
  auto children = children_;
  // No view check is needed here: a child that was not begun is in a settled state and ignores the
  // call.
  for (auto& c : children) c->endAppearanceTransition();
}

void ViewController::rootViewWillMoveToWindow(const Window* newWindow, const View* movingRoot) {
  // Applies to a child of a plain parent that forwards its appearance calls. A parent that names a
  // shown child drives the transitions itself, and doing it here too would double them.
  if (!parent_ || parent_->shownChildViewController() || !parent_->shouldAutomaticallyForwardAppearanceMethods())
    return;
  // The parent itself moving is the parent's own transition, which it forwards.
  if (parent_->appearance_ != Appearance::Appeared || !parent_->view_ || !movingRoot ||
      parent_->view_->isDescendantOf(movingRoot))
    return;
  const bool appearing = newWindow != nullptr;
  // Acts on a settled state opposite to the move. A child already Appearing through a call made by
  // hand is left to whoever began it.
  if (appearance_ != (appearing ? Appearance::Disappeared : Appearance::Appeared)) return;
  // Marks the transition as this move's own, so that rootViewDidMoveToWindow doesn't end one that
  // was begun elsewhere.
  appearanceFollowsWindow_ = true;
  beginAppearanceTransition(appearing, false);
}

void ViewController::rootViewDidMoveToWindow() {
  if (!appearanceFollowsWindow_) return;
  appearanceFollowsWindow_ = false;
  endAppearanceTransition();
}

// ---- Screen hooks, orientation and status bar ----

namespace {
ViewController::ScreenHooks& hooksStore() {
  static ViewController::ScreenHooks hooks;
  // The static initializer runs once, so the reset handler is registered once however often the
  // hooks are read.
  static bool registered = [] {
    os::onEveryProcessReset([] { hooksStore() = {}; });
    return true;
  }();
  (void)registered;
  return hooks;
}
}  // namespace

void ViewController::setScreenHooks(ScreenHooks hooks) {
  OS_ASSERT_MAIN_THREAD();
  hooksStore() = std::move(hooks);
}
const ViewController::ScreenHooks& ViewController::screenHooks() { return hooksStore(); }

namespace {
struct RotationRequests {
  int count = 0;
};
}  // namespace

void ViewController::attemptRotationToDeviceOrientation() {
  OS_ASSERT_MAIN_THREAD();
  ++os::Singleton<RotationRequests>::get().count;
  Application::shared().setNeedsOrientationUpdate();
}

int ViewController::rotationReevaluations() {
  return os::Singleton<RotationRequests>::get().count;
}

namespace {
const ViewController* answering(const ViewController& c) {
  const auto& hooks = ViewController::screenHooks();
  return hooks.answeringChild ? hooks.answeringChild(c) : nullptr;
}
}  // namespace

bool ViewController::shouldAutorotate() const {
  // The question goes to the child's virtual method, which may pass it on again. The chain ends at
  // a controller for which the hook names nobody, so the hook must not name the controller it was
  // asked about or form a loop. The three methods below work the same way.
  if (auto* child = answering(*this)) return child->shouldAutorotate();
  return true;
}

unsigned ViewController::supportedInterfaceOrientations() const {
  if (auto* child = answering(*this)) return child->supportedInterfaceOrientations();
  return OrientationMaskAllButUpsideDown;
}

InterfaceOrientation ViewController::preferredInterfaceOrientationForPresentation() const {
  if (auto* child = answering(*this)) return child->preferredInterfaceOrientationForPresentation();
  return InterfaceOrientation::Portrait;
}

StatusBarStyle ViewController::preferredStatusBarStyle() const {
  if (auto* child = answering(*this)) return child->preferredStatusBarStyle();
  const auto& hooks = screenHooks();
  return hooks.defaultStatusBarStyle ? hooks.defaultStatusBarStyle(*this) : StatusBarStyle::Default;
}

// ---- Items ----

void ViewController::setTitle(const std::string& title) {
  title_ = title;
  // Asking for the items creates them, so setting a title leaves the controller with both a
  // navigation item and a tab item.
  navigationItem().setTitle(title);
  tabBarItem().setTitle(title);
}

NavigationItem& ViewController::navigationItem() { return *navigationItemPtr(); }

std::shared_ptr<NavigationItem> ViewController::navigationItemPtr() {
  if (!navigationItem_) {
    navigationItem_ = std::make_shared<NavigationItem>();
    if (!title_.empty()) navigationItem_->setTitle(title_);
  }
  return navigationItem_;
}

TabBarItem& ViewController::tabBarItem() { return *tabBarItemPtr(); }

std::shared_ptr<TabBarItem> ViewController::tabBarItemPtr() {
  if (!tabBarItem_) {
    tabBarItem_ = std::make_shared<TabBarItem>();
    if (!title_.empty()) tabBarItem_->setTitle(title_);
  }
  return tabBarItem_;
}

// The new item keeps its own title until the next setTitle. After a null item, tabBarItemPtr()
// builds a fresh one from the stored title.
void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) { tabBarItem_ = std::move(item); }

// ---- Containment ----

void ViewController::addChildViewController(std::shared_ptr<ViewController> child) {
  OS_ASSERT_MAIN_THREAD();
  // Adding null, the controller itself or a child it already has changes nothing, so a child can't
  // be listed twice.
  if (!child || child.get() == this || child->parent_ == this) return;
  // A child has one parent at a time. The by-value argument keeps it alive while the old parent
  // lets go of it.
  if (child->parent_) child->removeFromParentViewController();
  child->willMoveToParentViewController(this);
  children_.push_back(child);
  child->parent_ = this;
}

void ViewController::removeFromParentViewController() {
  OS_ASSERT_MAIN_THREAD();
  ViewController* parent = parent_;
  if (!parent) return;
  auto it = std::find_if(parent->children_.begin(), parent->children_.end(), [&](const auto& c) { return c.get() == this; });
  // The parent's list may hold the last reference to this controller. The local copy keeps it
  // alive through the callback at the end.
  std::shared_ptr<ViewController> keep;
  if (it != parent->children_.end()) {
    keep = *it;
    parent->children_.erase(it);
  }
  parent_ = nullptr;
  didMoveToParentViewController(nullptr);
}

NavigationController* ViewController::navigationController() const {
  // The search starts at the parent, so a navigation controller gets the one it is nested in, not
  // itself. The nearest one wins.
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* tab = dynamic_cast<TabBarController*>(p)) return tab;
  return nullptr;
}

void ViewController::setAdditionalSafeAreaInsets(const EdgeInsets& insets) {
  additionalSafeAreaInsets_ = insets;
  // A view that isn't loaded yet is left unloaded.
  if (view_) view_->setNeedsLayout();
}

Responder* ViewController::nextResponder() const {
  // With no superview, the chain goes to the presenter and then to the parent, so events still
  // find a way on.
  if (view_ && view_->superview()) return view_->superview();
  if (presenting_) return presenting_;
  return parent_;
}

// ---- Presentation ----

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated, std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  // A controller that is already presented or sits inside a parent is refused silently. On this
  // and the other early returns the completion isn't called.
  if (!controller || controller->presenting_ || controller->parent_) return;
  // The presentation belongs to the outermost parent, or to the first one on the way up that
  // defines a presentation context. Called on a screen inside a navigation controller inside a tab
  // controller, with no context defined, it makes the tab controller the host.
  ViewController* host = this;
  while (host->parent_ && !host->definesPresentationContext_) host = host->parent_;
  if (host->presented_) {
    os::logWarning("a controller that is already presenting cannot present another");
    return;
  }
  Window* window = host->viewWindow();
  if (!window) window = Application::shared().keyWindow();
  if (!window) {
    os::logWarning("presenting a controller with no window");
    return;
  }
  auto hostPtr = std::static_pointer_cast<ViewController>(host->shared_from_this());
  host->presented_ = controller;
  controller->presenting_ = host;
  // The presented screen rules the window: the interface turns first, so that it is built and
  // laid out once, in the orientation it stays in.
  Application::shared().updateInterfaceOrientation();
  auto p = std::make_shared<Presentation>();
  controller->presentation_ = p;
  // The container covers the window and is added to it directly whatever the style, so
  // CurrentContext fills the whole window too.
  p->container = std::make_shared<View>(window->bounds());
  p->container->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  window->addSubview(p->container);
  p->removesPresenter = removesPresenter(controller->presentationStyle_);
  if (host->view_ && host->view_->superview()) {
    View* parent = host->view_->superview();
    p->hostParent = std::static_pointer_cast<View>(parent->shared_from_this());
    // Recorded while the view is still in place, since finishPresentation may take it out and the
    // position would then be lost.
    const auto& subs = parent->subviews();
    p->hostIndex = static_cast<size_t>(std::find(subs.begin(), subs.end(), host->view_) - subs.begin());
    p->hostFilledParent = host->view_->frame() == parent->bounds();
  }
  p->presentCompletion = std::move(completion);
  controller->beingPresented_ = true;
  // A presented screen fills its container; it follows it when the screen turns.
  if (controller->view()->autoresizingMask() == AutoresizingNone)
    controller->view()->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  if (p->removesPresenter) host->beginAppearanceTransition(false, animated);
  controller->beginAppearanceTransition(true, animated);

  auto ctx = std::make_shared<TransitionContext>(p->container, hostPtr, controller, animated);
  ctx->setFinalFrame(*controller, p->container->bounds());
  if (host->view_) ctx->setInitialFrame(*host, host->view_->convertRectTo(host->view_->bounds(), p->container.get()));
  std::shared_ptr<AnimatedTransitioning> animator;
  std::shared_ptr<InteractiveTransitioning> interaction;
  if (animated)
    if (auto d = controller->transitioningDelegate_.lock()) {
      // The delegate is told both the host, which does the presenting, and the controller
      // present() was called on. They differ when the call came from a child.
      animator = d->animationControllerForPresented(*controller, *host, *this);
      if (animator) interaction = d->interactionControllerForPresentation(*animator);
    }
  if (!animator) animator = std::make_shared<ModalAnimator>(true);
  ctx->setAnimator(animator);
  // The completion holds the controller weakly, so the context doesn't prolong its life. If it is
  // gone by then, there is nothing left to finish.
  std::weak_ptr<ViewController> weak = controller;
  ctx->setCompletion([weak](bool done) {
    if (auto vc = weak.lock()) vc->finishPresentation(done);
  });
  ctx->start(interaction);
}

void ViewController::finishPresentation(bool completed) {
  auto p = presentation_;
  ViewController* host = presenting_;
  beingPresented_ = false;
  // After takeDownPresentations both are null, so a transition that ends late stops here and
  // touches nothing.
  if (!p || !host) return;
  // Resetting the host's pointer below may drop the last owner while this method is still running.
  auto keep = std::static_pointer_cast<ViewController>(shared_from_this());
  if (!completed) {
    if (view_) view_->removeFromSuperview();
    p->container->removeFromSuperview();
    // Undoes the opening half: the controller goes from Appearing to Disappearing to Disappeared,
    // and a host that was leaving comes back to Appeared. The presentation's completion isn't run.
    beginAppearanceTransition(false, true);
    endAppearanceTransition();
    if (p->removesPresenter) {
      host->beginAppearanceTransition(true, true);
      host->endAppearanceTransition();
    }
    host->presented_.reset();
    presenting_ = nullptr;
    presentation_.reset();
    return;
  }
  // The presenter's view stays in the window until now, so it remains visible behind the incoming
  // one during the animation.
  if (p->removesPresenter && host->view_ && host->view_->superview()) host->view_->removeFromSuperview();
  endAppearanceTransition();
  if (p->removesPresenter) host->endAppearanceTransition();
  // Moved out before the call and run last, when the state is settled, so the callback may itself
  // present or dismiss.
  if (auto c = std::move(p->presentCompletion)) c();
}

void ViewController::takeDownPresentations() {
  // Children are searched as well, since one that defines a presentation context can be a host.
  // The copy guards against changes to the list during the calls.
  for (auto& child : std::vector(children_)) child->takeDownPresentations();
  auto above = presented_;
  if (!above) return;
  above->takeDownPresentations();
  // Read before the view is removed, because afterwards it has no window and the answer would be
  // lost. A view outside a window gets no appearance calls.
  const bool shown = above->isViewLoaded() && above->view_->window();
  if (shown) above->beginAppearanceTransition(false, false);
  if (above->view_) above->view_->removeFromSuperview();
  if (auto p = above->presentation_) p->container->removeFromSuperview();
  if (shown) above->endAppearanceTransition();
  above->beingPresented_ = false;
  above->beingDismissed_ = false;
  // With these two links cleared, a finish method called later returns early. The completions
  // stored in the record aren't run.
  above->presenting_ = nullptr;
  above->presentation_.reset();
  presented_.reset();
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  std::shared_ptr<ViewController> target;
  if (presented_) {
    target = presented_;
  } else {
    // With nothing presented here, the search climbs from this controller to the first one that
    // was presented, so a screen inside a presented navigation controller can dismiss the whole of
    // it.
    for (ViewController* c = this; c; c = c->parent_)
      if (c->presenting_) {
        target = std::static_pointer_cast<ViewController>(c->shared_from_this());
        break;
      }
  }
  // A dismissal already under way isn't restarted, and the completion passed with the second call
  // isn't run.
  if (!target || target->beingDismissed_) return;
  // Controllers presented over the target go first, at once.
  while (target->presented_) {
    auto above = target->presented_;
    above->dismiss(false, nullptr);
    if (target->presented_ == above) break;  // it could not go
  }
  ViewController* host = target->presenting_;
  auto p = target->presentation_;
  if (!host || !p) return;
  auto hostPtr = std::static_pointer_cast<ViewController>(host->shared_from_this());
  p->dismissCompletion = std::move(completion);
  target->beingDismissed_ = true;
  target->beginAppearanceTransition(false, animated);
  if (p->removesPresenter) {
    // The presenting view goes back where it was, under the presented one.
    if (auto parent = p->hostParent.lock(); parent && host->view_ && !host->view_->superview()) {
      parent->insertSubview(host->view_, p->hostIndex);
      // Fits the parent's present size: if a parent of 400 by 800 has since become 800 by 400, the
      // recorded frame would no longer fill it.
      if (p->hostFilledParent) host->view_->setFrame(parent->bounds());
    }
    host->beginAppearanceTransition(true, animated);
  }
  auto ctx = std::make_shared<TransitionContext>(p->container, target, hostPtr, animated);
  if (target->view_) ctx->setInitialFrame(*target, target->view_->frame());
  ctx->setFinalFrame(*host, p->container->bounds());
  std::shared_ptr<AnimatedTransitioning> animator;
  std::shared_ptr<InteractiveTransitioning> interaction;
  if (animated)
    if (auto d = target->transitioningDelegate_.lock()) {
      animator = d->animationControllerForDismissed(*target);
      if (animator) interaction = d->interactionControllerForDismissal(*animator);
    }
  if (!animator) animator = std::make_shared<ModalAnimator>(false);
  ctx->setAnimator(animator);
  std::weak_ptr<ViewController> weak = target;
  ctx->setCompletion([weak](bool done) {
    if (auto vc = weak.lock()) vc->finishDismissal(done);
  });
  ctx->start(interaction);
}

void ViewController::finishDismissal(bool completed) {
  // The local copy outlives the reset of presentation_ below, so the style, the old position and
  // the completion can still be read.
  auto p = presentation_;
  ViewController* host = presenting_;
  beingDismissed_ = false;
  if (!p || !host) return;
  auto keep = std::static_pointer_cast<ViewController>(shared_from_this());
  if (!completed) {
    // Still presented: it comes back, and the presenting screen goes away again.
    beginAppearanceTransition(true, true);
    if (p->removesPresenter) host->beginAppearanceTransition(false, true);
    endAppearanceTransition();
    // The presenter's view was put back when the dismissal began, so it is taken out again. The
    // record stays in place, and a later dismiss() can use it.
    if (p->removesPresenter) {
      host->endAppearanceTransition();
      if (host->view_) host->view_->removeFromSuperview();
    }
    return;
  }
  if (p->removesPresenter) {
    auto parent = p->hostParent.lock();
    // An animator may have moved the presenter's view elsewhere, for instance into the container.
    // It goes home before the container is removed, or it would leave the window with it.
    if (parent && host->view_ && host->view_->superview() != parent.get()) {
      parent->insertSubview(host->view_, p->hostIndex);
      if (p->hostFilledParent) host->view_->setFrame(parent->bounds());
    }
  }
  if (view_) view_->removeFromSuperview();
  p->container->removeFromSuperview();
  // The links are cut before the appearance callbacks and the completion, so the host can present
  // another controller from any of them. Otherwise present() would still see the old one and
  // refuse.
  host->presented_.reset();
  presenting_ = nullptr;
  presentation_.reset();
  // The presenter's did-appear comes before the dismissed controller's did-disappear, mirroring
  // the order used when presenting.
  if (p->removesPresenter) host->endAppearanceTransition();
  endAppearanceTransition();
  if (auto c = std::move(p->dismissCompletion)) c();
}

}  // namespace ui
