#pragma once
// A presentation that looks like a push: the presented screen slides in from the right over the
// presenting one, which fades to half and moves 50 points left (0.4 s, ease-out).
#include "platform/os/Object.h"
#include "platform/ui/Transition.h"

class PLCustomPresentedAnimation : public ui::AnimatedTransitioning, public os::Object {
 public:
  double transitionDuration(const ui::TransitionContext* context) const override;
  void animateTransition(ui::TransitionContext& context) override;
  void animationEnded(bool completed) override { (void)completed; }
};
