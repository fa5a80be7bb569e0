#pragma once
// Custom transitions between controllers: a transitioning delegate hands out an animator (and,
// for a finger-driven transition, an interaction controller); the animator moves the views in a
// context and reports the end with completeTransition(). A percent-driven interaction runs the
// animator's animations held at a fraction, then finishes them (their completions run after the
// remaining time) or cancels them (the views go back to where they were). Main thread only.
#include <functional>
#include <memory>

#include "platform/os/Object.h"
#include "platform/ui/AnimationCapture.h"
#include "platform/ui/Geometry.h"

namespace ui {

class View;
class ViewController;
class TransitionContext;

class AnimatedTransitioning {
 public:
  virtual ~AnimatedTransitioning() = default;
  virtual double transitionDuration(const TransitionContext* context) const = 0;
  virtual void animateTransition(TransitionContext& context) = 0;
  virtual void animationEnded(bool completed) { (void)completed; }
};

class InteractiveTransitioning {
 public:
  virtual ~InteractiveTransitioning() = default;
  virtual void startInteractiveTransition(TransitionContext& context) = 0;
};

class ViewControllerTransitioningDelegate {
 public:
  virtual ~ViewControllerTransitioningDelegate() = default;
  virtual std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(ViewController& presented,
                                                                                 ViewController& presenting,
                                                                                 ViewController& source) {
    (void)presented;
    (void)presenting;
    (void)source;
    return nullptr;
  }
  virtual std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(ViewController& dismissed) {
    (void)dismissed;
    return nullptr;
  }
  virtual std::shared_ptr<InteractiveTransitioning> interactionControllerForPresentation(AnimatedTransitioning& animator) {
    (void)animator;
    return nullptr;
  }
  virtual std::shared_ptr<InteractiveTransitioning> interactionControllerForDismissal(AnimatedTransitioning& animator) {
    (void)animator;
    return nullptr;
  }
};

enum class TransitionKey { From, To };

class TransitionContext final : public os::Object {
 public:
  TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                    std::shared_ptr<ViewController> to, bool animated);

  View& containerView() const { return *container_; }
  std::shared_ptr<View> containerViewPtr() const { return container_; }
  std::shared_ptr<ViewController> viewControllerForKey(TransitionKey key) const { return key == TransitionKey::From ? from_ : to_; }
  std::shared_ptr<View> viewForKey(TransitionKey key) const;
  Rect initialFrame(const ViewController& vc) const;
  Rect finalFrame(const ViewController& vc) const;
  void setInitialFrame(const ViewController& vc, const Rect& r);
  void setFinalFrame(const ViewController& vc, const Rect& r);
  bool isAnimated() const { return animated_; }
  bool isInteractive() const { return interactive_; }
  bool transitionWasCancelled() const { return cancelled_; }
  double percentComplete() const { return percent_; }
  AnimatedTransitioning* animator() const { return animator_.get(); }

  void updateInteractiveTransition(double percent);
  void finishInteractiveTransition();
  void cancelInteractiveTransition();
  // The animator's report; runs the owner's completion once.
  void completeTransition(bool didComplete);

  // Set up by the controller that runs the transition.
  void setAnimator(std::shared_ptr<AnimatedTransitioning> a) { animator_ = std::move(a); }
  void setInteractive(bool on) { interactive_ = on; }
  void setCompletion(std::function<void(bool)> c) { completion_ = std::move(c); }
  // Runs the transition: the interaction controller when given, else the animator; without an
  // animator the transition completes at once. The context keeps itself alive until completed.
  void start(const std::shared_ptr<InteractiveTransitioning>& interaction);

 private:
  std::shared_ptr<View> container_;
  std::shared_ptr<ViewController> from_;
  std::shared_ptr<ViewController> to_;
  std::shared_ptr<AnimatedTransitioning> animator_;
  std::shared_ptr<InteractiveTransitioning> interaction_;
  Rect fromInitial_, fromFinal_, toInitial_, toFinal_;
  bool animated_;
  bool interactive_ = false;
  bool cancelled_ = false;
  bool completed_ = false;
  double percent_ = 0;
  std::function<void(bool)> completion_;
  std::shared_ptr<TransitionContext> self_;  // alive from start() until completeTransition()
};

// Drives a transition by a fraction, as a finger does.
class PercentDrivenInteractiveTransition : public InteractiveTransitioning, public os::Object {
 public:
  void startInteractiveTransition(TransitionContext& context) override;
  void updateInteractiveTransition(double percent);
  void finishInteractiveTransition();
  void cancelInteractiveTransition();
  double percentComplete() const { return percent_; }
  double duration() const { return duration_; }
  bool isRunning() const { return context_ != nullptr; }

 private:
  void release(bool finished);
  std::shared_ptr<TransitionContext> context_;
  std::unique_ptr<AnimationCapture> capture_;
  std::vector<AnimationCapture::Held> held_;
  double percent_ = 0;
  double duration_ = 0;
};

}  // namespace ui
