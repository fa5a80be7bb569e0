/*
 * Slides, shrinks or fades a content view in over a mask, and back out again. Both views sit in
 * one container: show adds it to the host view and animates from offscreenFrame to finalFrame, and
 * dismiss runs the way back. The presenting_ flag turns repeated calls into no-ops and tells each
 * animation's completion whether it is still wanted. While shown, keepAlive_ holds the presenter,
 * so it must be owned by a shared_ptr before show is called.
 */
#include "platform/ui/PopupPresenter.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {
// Touches are ignored while the pop-up moves; nothing moves without a duration or animations.
std::shared_ptr<void> holdTouches(double duration) {
  return duration > 0 && View::areAnimationsEnabled() ? ignoreInteractionEvents() : nullptr;
}
}  // namespace

PopupPresenter::PopupPresenter(std::shared_ptr<View> content)
    : content_(std::move(content)), mask_(std::make_shared<View>()), container_(std::make_shared<View>()) {
  // The mask goes in first and show adds the content after it, so the content lies above the mask.
  container_->addSubview(mask_);
}

// Takes the size from the content's current frame and the place from the layout. With a 320x480
// container, 200x100 content and offsetSpacing 10, the origin is (60, 200) for Center, (60, 370)
// for Bottom and (60, 10) for Top.
Rect PopupPresenter::finalFrame() const {
  Rect b = container_->bounds();
  Size s = content_->frame().size;
  switch (layout) {
    case PopupLayout::Bottom: return Rect((b.width() - s.width) / 2, b.height() - s.height - offsetSpacing, s.width, s.height);
    case PopupLayout::Top: return Rect((b.width() - s.width) / 2, offsetSpacing, s.width, s.height);
    case PopupLayout::Center: break;
  }
  return Rect((b.width() - s.width) / 2, (b.height() - s.height) / 2 + offsetSpacing, s.width, s.height);
}

Rect PopupPresenter::offscreenFrame(bool leaving) const {
  Rect f = finalFrame();
  Rect b = container_->bounds();
  PopupSlideStyle style = slideStyle;
  // Only the four sliding styles have an opposite; Fade and Shrink leave the way they came.
  if (leaving && dismissOppositeDirection) {
    if (style == PopupSlideStyle::FromBottom) style = PopupSlideStyle::FromTop;
    else if (style == PopupSlideStyle::FromTop) style = PopupSlideStyle::FromBottom;
    else if (style == PopupSlideStyle::FromLeft) style = PopupSlideStyle::FromRight;
    else if (style == PopupSlideStyle::FromRight) style = PopupSlideStyle::FromLeft;
  }
  switch (style) {
    case PopupSlideStyle::FromBottom: return Rect(f.minX(), b.maxY(), f.width(), f.height());
    case PopupSlideStyle::FromTop: return Rect(f.minX(), b.minY() - f.height(), f.width(), f.height());
    case PopupSlideStyle::FromLeft: return Rect(b.minX() - f.width(), f.minY(), f.width(), f.height());
    case PopupSlideStyle::FromRight: return Rect(b.maxX(), f.minY(), f.width(), f.height());
    case PopupSlideStyle::Shrink:
      // A tenth of the size, about the same centre.
      return Rect(f.midX() - f.width() * 0.05, f.midY() - f.height() * 0.05, f.width() * 0.1,
                  f.height() * 0.1);
    // Fade stays at its final place, so only the alpha changes.
    default: return f;
  }
}

void PopupPresenter::show(View* in, double duration, bool spring) {
  OS_ASSERT_MAIN_THREAD();
  if (presenting_) return;
  if (!in) in = Application::shared().keyWindow();
  if (!in) return;
  presenting_ = true;
  keepAlive_ = std::static_pointer_cast<PopupPresenter>(shared_from_this());
  // Shown when the process ends, it lets go of itself with the rest of the process's state.
  os::onProcessReset([weak = std::weak_ptr<PopupPresenter>(keepAlive_)] {
    if (auto self = weak.lock()) auto keep = std::move(self->keepAlive_);
  });
  container_->setFrame(in->bounds());
  container_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  mask_->setFrame(container_->bounds());
  mask_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  mask_->setBackgroundColor(maskColor);
  // The recognizer stays on the mask between shows, so it is added once. It holds the presenter
  // weakly, because the presenter owns the mask.
  if (mask_->gestureRecognizers().empty()) {
    std::weak_ptr<PopupPresenter> weak = keepAlive_;
    mask_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
      auto self = weak.lock();
      if (!self) return;
      // The callback runs even when taps do not dismiss. It may call dismiss itself, as the second
      // call then returns early.
      if (self->maskTouched) self->maskTouched();
      if (self->dismissOnMaskTouched) self->dismiss();
    }));
  }
  container_->addSubview(content_);
  in->addSubview(container_);
  // Runs before the frames are computed, so a size the handler gives the content is used below.
  if (willPresent) willPresent();
  // Must come before the content is moved: finalFrame reads the content's size, which Shrink is
  // about to cut to a tenth.
  Rect final = finalFrame();
  content_->setFrame(offscreenFrame(false));
  mask_->setAlpha(0);
  if (slideStyle == PopupSlideStyle::Fade) content_->setAlpha(0);
  auto content = content_;
  auto mask = mask_;
  auto animations = [content, mask, final] {
    content->setFrame(final);
    content->setAlpha(1);
    mask->setAlpha(1);
  };
  std::weak_ptr<PopupPresenter> weak = keepAlive_;
  // No touch reaches the pop-up or the screen under it while it comes in.
  auto done = [weak, hold = holdTouches(duration)](bool) mutable {
    hold.reset();
    // A dismissal during the entry animation clears presenting_, and didPresent is then skipped.
    if (auto self = weak.lock(); self && self->presenting_ && self->didPresent) self->didPresent();
  };
  if (spring)
    View::animateWithSpring(duration, 0, 0.8, 0, AnimationNone, animations, done);
  else
    View::animate(duration, 0, AnimationCurveEaseOut, animations, done);
}

void PopupPresenter::dismiss(double duration) {
  OS_ASSERT_MAIN_THREAD();
  if (!presenting_) return;
  presenting_ = false;
  if (willDismiss) willDismiss();
  auto content = content_;
  auto mask = mask_;
  Rect end = offscreenFrame(true);
  bool fade = slideStyle == PopupSlideStyle::Fade;
  auto self = std::static_pointer_cast<PopupPresenter>(shared_from_this());
  View::animate(
      duration, 0, AnimationCurveEaseIn,
      [content, mask, end, fade] {
        content->setFrame(end);
        if (fade) content->setAlpha(0);
        mask->setAlpha(0);
      },
      [self, hold = holdTouches(duration)](bool) mutable {
        hold.reset();
        // The views and keepAlive_ must stay for the new showing, and didDismiss is not called.
        if (self->presenting_) return;  // shown again meanwhile
        self->content_->removeFromSuperview();
        self->container_->removeFromSuperview();
        // Empties keepAlive_ to end the self-ownership; the captured self still holds the
        // presenter while didDismiss runs.
        auto keep = std::move(self->keepAlive_);
        if (self->didDismiss) self->didDismiss();
      });
}

}  // namespace ui
