#pragma once
// The reverse of PLCustomPresentedAnimation: the presented screen slides out to the right and the
// presenting one comes back to full alpha and its place, with its appear calls (0.4 s).
#include "platform/os/Object.h"
#include "platform/ui/Transition.h"

class PLCustomDismissAnimation : public ui::AnimatedTransitioning, public os::Object {
 public:
  double transitionDuration(const ui::TransitionContext* context) const override;
  void animateTransition(ui::TransitionContext& context) override;
  void animationEnded(bool completed) override { (void)completed; }
};
