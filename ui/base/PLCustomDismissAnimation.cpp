#include "ui/base/PLCustomDismissAnimation.h"

#include "platform/ui/Screen.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

double PLCustomDismissAnimation::transitionDuration(const ui::TransitionContext* context) const {
  (void)context;
  return 0.4;
}

void PLCustomDismissAnimation::animateTransition(ui::TransitionContext& context) {
  const double width = ui::Screen::main().bounds().width();
  auto from = context.viewControllerForKey(ui::TransitionKey::From);
  auto to = context.viewControllerForKey(ui::TransitionKey::To);
  const ui::Rect initial = context.initialFrame(*from);
  auto& container = context.containerView();
  auto fromView = from->view();
  auto toView = to->view();
  const auto style = from->modalPresentationStyle();
  if (style == ui::ModalPresentationStyle::FullScreen) container.addSubview(toView);
  if (toView->superview() == &container) container.sendSubviewToBack(toView.get());
  const bool custom = style == ui::ModalPresentationStyle::Custom;
  if (custom) to->beginAppearanceTransition(true, true);
  auto ctx = std::static_pointer_cast<ui::TransitionContext>(context.shared_from_this());
  ui::View::animate(
      transitionDuration(&context), 0, 0,
      [=] {
        fromView->setFrame(initial.offsetBy(width, 0));
        toView->setAlpha(1.0);
        toView->setFrame(toView->frame().offsetBy(50, 0));
      },
      [ctx, to, custom](bool) {
        const bool cancelled = ctx->transitionWasCancelled();
        if (custom) {
          // Cancelled, the presenting screen stays covered: it goes back to having disappeared.
          if (cancelled) to->beginAppearanceTransition(false, true);
          to->endAppearanceTransition();
        }
        ctx->completeTransition(!cancelled);
      });
}
