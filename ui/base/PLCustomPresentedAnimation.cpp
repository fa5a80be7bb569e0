#include "ui/base/PLCustomPresentedAnimation.h"

#include "platform/ui/Screen.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

double PLCustomPresentedAnimation::transitionDuration(const ui::TransitionContext* context) const {
  (void)context;
  return 0.4;
}

void PLCustomPresentedAnimation::animateTransition(ui::TransitionContext& context) {
  const double width = ui::Screen::main().bounds().width();
  auto from = context.viewControllerForKey(ui::TransitionKey::From);
  auto to = context.viewControllerForKey(ui::TransitionKey::To);
  const ui::Rect final = context.finalFrame(*to);
  auto toView = to->view();
  auto fromView = from->view();
  context.containerView().addSubview(toView);
  toView->setFrame(final.offsetBy(width, 0));
  // A custom presentation leaves the presenting screen in place without appearance calls; it is
  // covered all the same, and only a screen that disappeared gets its appear calls back.
  const bool custom = to->modalPresentationStyle() == ui::ModalPresentationStyle::Custom;
  if (custom) from->beginAppearanceTransition(false, true);
  auto ctx = std::static_pointer_cast<ui::TransitionContext>(context.shared_from_this());
  ui::View::animate(
      transitionDuration(&context), 0, ui::AnimationCurveEaseOut,
      [=] {
        fromView->setAlpha(0.5);
        toView->setFrame(final);
        fromView->setFrame(fromView->frame().offsetBy(-50, 0));
      },
      [ctx, from, custom](bool) {
        if (custom) from->endAppearanceTransition();
        ctx->completeTransition(!ctx->transitionWasCancelled());
      });
}
