#pragma once
// A root screen whose presentations look like pushes (PLCustomPresentedAnimation) and can be
// dismissed by a drag from the presented screen's left edge (PLPercentDrivenInteractiveTransition).
// Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Transition.h"
#include "ui/base/PLPercentDrivenInteractiveTransition.h"
#include "ui/base/PLRootViewController.h"

class PLPresentAnimationViewController : public PLRootViewController,
                                         public ui::ViewControllerTransitioningDelegate {
 public:
  PLPresentAnimationViewController();
  ~PLPresentAnimationViewController() override;

  void viewDidLoad() override;
  // Custom style with this screen's animators, and a new drag driver for the controller.
  void present(std::shared_ptr<ui::ViewController> controller, bool animated,
               std::function<void()> completion = nullptr) override;

  std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(
      ui::ViewController& presented, ui::ViewController& presenting,
      ui::ViewController& source) override;
  std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(
      ui::ViewController& dismissed) override;
  // The driver while the user drags; none otherwise, so the dismissal runs by itself.
  std::shared_ptr<ui::InteractiveTransitioning> interactionControllerForDismissal(
      ui::AnimatedTransitioning& animator) override;

  std::shared_ptr<PLPercentDrivenInteractiveTransition> interactiveTransition() const {
    return interactiveTransition_;
  }
  void setInteractiveTransition(std::shared_ptr<PLPercentDrivenInteractiveTransition> driver) {
    interactiveTransition_ = std::move(driver);
  }

 private:
  std::weak_ptr<ui::ViewControllerTransitioningDelegate> asTransitioningDelegate();

  std::shared_ptr<PLPercentDrivenInteractiveTransition> interactiveTransition_;
};
