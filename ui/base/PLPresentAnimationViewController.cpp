#include "ui/base/PLPresentAnimationViewController.h"

#include "platform/os/MainQueue.h"
#include "ui/base/PLCustomDismissAnimation.h"
#include "ui/base/PLCustomPresentedAnimation.h"

PLPresentAnimationViewController::PLPresentAnimationViewController() = default;

PLPresentAnimationViewController::~PLPresentAnimationViewController() = default;

std::weak_ptr<ui::ViewControllerTransitioningDelegate>
PLPresentAnimationViewController::asTransitioningDelegate() {
  auto self = std::static_pointer_cast<PLPresentAnimationViewController>(shared_from_this());
  return std::shared_ptr<ui::ViewControllerTransitioningDelegate>(
      self, static_cast<ui::ViewControllerTransitioningDelegate*>(this));
}

void PLPresentAnimationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // Its own transitioning delegate, for when it is presented itself: a constructor cannot hand
  // out a reference to the screen yet, and a presentation loads the view before it animates.
  setTransitioningDelegate(asTransitioningDelegate());
}

void PLPresentAnimationViewController::present(std::shared_ptr<ui::ViewController> controller,
                                               bool animated, std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  if (controller) {
    controller->setTransitioningDelegate(asTransitioningDelegate());
    controller->setModalPresentationStyle(ui::ModalPresentationStyle::Custom);
    interactiveTransition_ = PLPercentDrivenInteractiveTransition::initWithVc(controller);
  }
  PLRootViewController::present(std::move(controller), animated, std::move(completion));
}

std::shared_ptr<ui::AnimatedTransitioning>
PLPresentAnimationViewController::animationControllerForPresented(ui::ViewController& presented,
                                                                  ui::ViewController& presenting,
                                                                  ui::ViewController& source) {
  (void)presented;
  (void)presenting;
  (void)source;
  return std::make_shared<PLCustomPresentedAnimation>();
}

std::shared_ptr<ui::AnimatedTransitioning>
PLPresentAnimationViewController::animationControllerForDismissed(ui::ViewController& dismissed) {
  (void)dismissed;
  return std::make_shared<PLCustomDismissAnimation>();
}

std::shared_ptr<ui::InteractiveTransitioning>
PLPresentAnimationViewController::interactionControllerForDismissal(
    ui::AnimatedTransitioning& animator) {
  (void)animator;
  if (interactiveTransition_ && interactiveTransition_->isInteracting())
    return interactiveTransition_;
  return nullptr;
}
