/*
 * Runs a transition from start to its single completion, directly through an animator or under a
 * driver that moves it by a fraction. The context holds the frames, the flags and the owner's
 * completion; starting it hands control to the interaction, else the animator, and
 * completeTransition() ends it. The percent-driven interaction captures the animator's animations,
 * then releases their completions on the main queue after a finish or cancel.
 */
#include "platform/ui/Transition.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace ui {

TransitionContext::TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                                     std::shared_ptr<ViewController> to, bool animated)
    : container_(std::move(container)), from_(std::move(from)), to_(std::move(to)), animated_(animated) {
  // The leaving view starts and ends where it stands unless a setter says otherwise; the arriving
  // one ends filling the container, and its initial frame stays a default Rect.
  if (from_ && from_->isViewLoaded()) fromInitial_ = fromFinal_ = from_->viewIfLoaded()->frame();
  if (container_) toFinal_ = container_->bounds();
}

std::shared_ptr<View> TransitionContext::viewForKey(TransitionKey key) const {
  auto vc = viewControllerForKey(key);
  return vc ? vc->view() : nullptr;
}

Rect TransitionContext::initialFrame(const ViewController& vc) const {
  if (from_.get() == &vc) return fromInitial_;
  if (to_.get() == &vc) return toInitial_;
  return Rect();
}

Rect TransitionContext::finalFrame(const ViewController& vc) const {
  if (from_.get() == &vc) return fromFinal_;
  if (to_.get() == &vc) return toFinal_;
  return Rect();
}

void TransitionContext::setInitialFrame(const ViewController& vc, const Rect& r) {
  if (from_.get() == &vc) fromInitial_ = r;
  if (to_.get() == &vc) toInitial_ = r;
}

void TransitionContext::setFinalFrame(const ViewController& vc, const Rect& r) {
  if (from_.get() == &vc) fromFinal_ = r;
  if (to_.get() == &vc) toFinal_ = r;
}

void TransitionContext::updateInteractiveTransition(double percent) { percent_ = std::clamp(percent, 0.0, 1.0); }
void TransitionContext::finishInteractiveTransition() { cancelled_ = false; }
void TransitionContext::cancelInteractiveTransition() { cancelled_ = true; }

void TransitionContext::completeTransition(bool didComplete) {
  if (completed_) return;
  // Set before any callback, so a second report from inside one returns at once.
  completed_ = true;
  // Dropping self_ may release the last other reference; this one keeps the context alive through
  // the callbacks below.
  auto keep = shared_from_this();
  self_.reset();
  if (animator_) animator_->animationEnded(didComplete);
  if (auto c = std::move(completion_)) c(didComplete);
}

void TransitionContext::start(const std::shared_ptr<InteractiveTransitioning>& interaction) {
  auto keep = shared_from_this();
  // A context already completed must not hold itself: nothing would clear self_ again, and it
  // would never be freed.
  if (!completed_) self_ = std::static_pointer_cast<TransitionContext>(keep);
  // No new touch reaches the screens until the transition has ended, as on a phone (the finger
  // driving an interactive one is down already).
  if (animated_ && !completed_)
    completion_ = [hold = ignoreInteractionEvents(),
                   c = std::move(completion_)](bool done) mutable {
      // Released before the owner's completion, which therefore runs without this transition's
      // hold.
      hold.reset();
      if (c) c(done);
    };
  interaction_ = interaction;
  if (interaction) {
    interactive_ = true;
    interaction->startInteractiveTransition(*this);
  } else if (animator_) {
    animator_->animateTransition(*this);
  } else {
    completeTransition(true);
  }
}

void PercentDrivenInteractiveTransition::startInteractiveTransition(TransitionContext& context) {
  context_ = std::static_pointer_cast<TransitionContext>(context.shared_from_this());
  percent_ = 0;
  duration_ = context.animator() ? context.animator()->transitionDuration(&context) : 0;
  // The animator's animations are held at 0 until the driver finishes or cancels them.
  capture_ = std::make_unique<AnimationCapture>();
  // Must run while the capture is open, so that the animations it starts are held.
  if (context.animator()) context.animator()->animateTransition(context);
  capture_->close();
  held_ = capture_->takeHeld();
}

void PercentDrivenInteractiveTransition::updateInteractiveTransition(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  if (context_) context_->updateInteractiveTransition(percent_);
}

void PercentDrivenInteractiveTransition::finishInteractiveTransition() {
  if (!context_) return;
  context_->finishInteractiveTransition();
  release(true);
}

void PercentDrivenInteractiveTransition::cancelInteractiveTransition() {
  if (!context_) return;
  context_->cancelInteractiveTransition();
  // Has to come before release(), which destroys the capture.
  capture_->revert();
  release(false);
}

void PercentDrivenInteractiveTransition::release(bool finished) {
  // The rest of the way (finish) or the way back (cancel) takes its share of the duration.
  double share = finished ? 1 - percent_ : percent_;
  auto held = std::move(held_);
  held_.clear();
  for (auto& h : held) {
    // With no delay, a duration of 0.4 and the fraction at 0.25, a finish waits 0.3 and a cancel
    // 0.1.
    double wait = std::max(0.0, (h.delay + h.duration) * share);
    // The completion gets true after a cancel too; transitionWasCancelled() on the context, set
    // before release(), tells the two apart.
    os::MainQueue::after(wait, [completion = std::move(h.completion)] {
      if (completion) completion(true);
    });
  }
  // From here isRunning() is false and a further finish or cancel does nothing.
  context_.reset();
  capture_.reset();
}

}  // namespace ui
