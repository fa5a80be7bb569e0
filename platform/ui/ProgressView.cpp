/*
 * Keeps the fraction within 0 to 1 and paints it as a filled part of the track.
 */
#include "platform/ui/ProgressView.h"

#include <algorithm>

#include "platform/ui/GraphicsContext.h"

namespace ui {

ProgressView::ProgressView() { setUserInteractionEnabled(false); }
ProgressView::ProgressView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

void ProgressView::setProgress(double p, bool) {
  progress_ = std::clamp(p, 0.0, 1.0);
  setNeedsDisplay();
}

void ProgressView::draw(GraphicsContext& ctx, const Rect&) const {
  Rect b = bounds();
  ctx.setFillColor(trackTint_);
  ctx.fillRect(b);
  // An unset progress colour falls back to the view's tint.
  ctx.setFillColor(progressTint_ ? progressTint_ : tintColor());
  // Painted over the track: at 0.25 a 200-wide bar fills 50.
  ctx.fillRect(Rect(b.minX(), b.minY(), b.width() * progress_, b.height()));
}

}  // namespace ui
