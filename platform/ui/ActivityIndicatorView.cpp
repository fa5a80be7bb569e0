/*
 * Keeps the animating flag, the view's visibility and an endless rotation on its layer in step:
 * starting shows and spins the view, stopping removes the spin by its key and hides the view if
 * asked to.
 */
#include "platform/ui/ActivityIndicatorView.h"

namespace ui {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorStyle style) : style_(style) {
  Size s = intrinsicContentSize();
  setFrame(Rect(0, 0, s.width, s.height));
  setUserInteractionEnabled(false);
  setHidden(true);
  if (style == ActivityIndicatorStyle::White || style == ActivityIndicatorStyle::WhiteLarge) color_ = Color::whiteColor();
}

void ActivityIndicatorView::setStyle(ActivityIndicatorStyle s) {
  // The colour stays as it was; the constructor is where a white style sets it.
  style_ = s;
  invalidateIntrinsicContentSize();
}

void ActivityIndicatorView::setHidesWhenStopped(bool on) {
  hidesWhenStopped_ = on;
  // While spinning the view stays visible, and the new setting takes effect at the next stop.
  if (!animating_) setHidden(on);
}

void ActivityIndicatorView::startAnimating() {
  animating_ = true;
  setHidden(false);
  auto spin = BasicAnimation::make("transform.rotation.z");
  spin->duration = 1;
  spin->repeatCount = kRepeatForever;
  layer().addAnimation(spin, "rotation");
}

void ActivityIndicatorView::stopAnimating() {
  animating_ = false;
  layer().removeAnimation("rotation");
  if (hidesWhenStopped_) setHidden(true);
}

Size ActivityIndicatorView::intrinsicContentSize() const {
  bool large = style_ == ActivityIndicatorStyle::Large || style_ == ActivityIndicatorStyle::WhiteLarge;
  return large ? Size{37, 37} : Size{20, 20};
}

}  // namespace ui
