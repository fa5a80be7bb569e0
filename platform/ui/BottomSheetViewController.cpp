/*
 * Slides a view up from the bottom of a presentation's container and back, with a dimmed view
 * behind it that takes taps. Loading the view makes the controller its own transitioning delegate;
 * it then supplies an Animator for each direction, which sets the frames, runs the animation and
 * reports completion. viewDidAppear corrects the layout where no Animator ran. These paths share
 * dimmed_, created on presenting and dropped after a completed dismissal.
 */
#include "platform/ui/BottomSheetViewController.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/View.h"

namespace ui {

// Handles one direction, fixed at construction. It holds the sheet weakly, so an animator alone
// does not keep it alive; once the animation starts, the completion block holds it strongly.
class BottomSheetViewController::Animator final : public AnimatedTransitioning, public os::Object {
 public:
  Animator(std::weak_ptr<BottomSheetViewController> sheet, bool presenting)
      : sheet_(std::move(sheet)), presenting_(presenting) {}

  double transitionDuration(const TransitionContext* context) const override {
    (void)context;
    auto sheet = sheet_.lock();
    if (!sheet) return 0;
    return presenting_ ? sheet->presentDuration() : sheet->dismissDuration();
  }

  void animateTransition(TransitionContext& context) override {
    // Owned by the completion block below, which may run after this call has returned and the
    // reference is gone.
    auto ctx = std::static_pointer_cast<TransitionContext>(context.shared_from_this());
    auto sheet = sheet_.lock();
    // With the sheet gone there is nothing to move, but the transition must still be reported
    // complete or it would stay open.
    if (!sheet) return ctx->completeTransition(true);
    View& container = context.containerView();
    auto view = sheet->view();
    const Rect shown = sheet->sheetFrame(container);
    // One sheet height lower, just past the container's bottom edge: for a 400 point sheet in an
    // 800 point container, y goes from 400 to 800.
    const Rect hidden = shown.offsetBy(0, shown.height());
    std::shared_ptr<View> dimmed;
    if (presenting_) {
      // The dimmed view goes in at index 0 and the sheet is added after it, so the sheet is on
      // top. The starting frame and alpha are set outside the animation block, as the values it
      // animates from.
      sheet->placeDimmedView(container);
      dimmed = sheet->dimmed_;
      container.addSubview(view);
      view->setFrame(hidden);
      dimmed->setAlpha(0);
    } else {
      dimmed = sheet->dimmed_;
    }
    const bool presenting = presenting_;
    View::animate(
        transitionDuration(&context), 0, AnimationCurveEaseOut,
        [view, dimmed, shown, hidden, presenting] {
          view->setFrame(presenting ? shown : hidden);
          if (dimmed) dimmed->setAlpha(presenting ? 1 : 0);
        },
        [ctx, sheet, presenting](bool) {
          const bool done = !ctx->transitionWasCancelled();
          // A cancelled dismissal leaves the sheet on screen, so its dimmed view has to stay too.
          if (!presenting && done && sheet->dimmed_) {
            sheet->dimmed_->removeFromSuperview();
            sheet->dimmed_.reset();
          }
          ctx->completeTransition(done);
        });
  }

 private:
  std::weak_ptr<BottomSheetViewController> sheet_;
  bool presenting_;
};

BottomSheetViewController::BottomSheetViewController() {
  setModalPresentationStyle(ModalPresentationStyle::Custom);
}

BottomSheetViewController::~BottomSheetViewController() = default;

double BottomSheetViewController::sheetHeight() const {
  return Screen::main().bounds().height() / 2;
}

void BottomSheetViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // Set here rather than in the constructor, which cannot hand out a reference to the screen;
  // a presentation loads the view before it asks for the animators.
  auto self = std::static_pointer_cast<BottomSheetViewController>(shared_from_this());
  // The aliasing constructor shares ownership with `self` while pointing at the delegate base of
  // the same object; a second independent owner would delete it twice.
  setTransitioningDelegate(std::shared_ptr<ViewControllerTransitioningDelegate>(
      self, static_cast<ViewControllerTransitioningDelegate*>(this)));
}

void BottomSheetViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // Presented without animation, the platform's own animator filled the screen.
  View* container = view()->superview();
  // Without a container or a presenter the view is not shown as a sheet, and its frame is left
  // alone.
  if (!container || !presentingViewController()) return;
  view()->setFrame(sheetFrame(*container));
  // After an animated presentation the dimmed view is already in this container and is kept.
  if (!dimmed_ || dimmed_->superview() != container) {
    placeDimmedView(*container);
    container->bringSubviewToFront(view().get());
  }
}

Rect BottomSheetViewController::sheetFrame(const View& container) const {
  const Rect b = container.bounds();
  // Keeps a subclass's height within the container: 900 in a container of 800 gives the full 800
  // at y 0, and a negative height gives 0.
  const double height = std::clamp(sheetHeight(), 0.0, b.height());
  return {0, b.height() - height, b.width(), height};
}

void BottomSheetViewController::placeDimmedView(View& container) {
  // Removes an earlier dimmed view first, so that repeated calls do not stack them.
  if (dimmed_) dimmed_->removeFromSuperview();
  dimmed_ = std::make_shared<View>(container.bounds());
  dimmed_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  dimmed_->setBackgroundColor(dimmedColor());
  // Weak because the sheet owns the dimmed view, which holds the recognizer and its closure; a
  // strong capture would close the cycle and keep the sheet alive.
  std::weak_ptr<BottomSheetViewController> weak = weakSelf<BottomSheetViewController>();
  dimmed_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
    if (auto sheet = weak.lock(); sheet && sheet->presentingViewController()) sheet->dismiss(true);
  }));
  container.insertSubview(dimmed_, 0);
}

std::shared_ptr<AnimatedTransitioning> BottomSheetViewController::animationControllerForPresented(
    ViewController& presented, ViewController& presenting, ViewController& source) {
  (void)presented, (void)presenting, (void)source;
  return std::make_shared<Animator>(weakSelf<BottomSheetViewController>(), true);
}

std::shared_ptr<AnimatedTransitioning> BottomSheetViewController::animationControllerForDismissed(
    ViewController& dismissed) {
  (void)dismissed;
  return std::make_shared<Animator>(weakSelf<BottomSheetViewController>(), false);
}

}  // namespace ui
