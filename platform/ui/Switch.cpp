/*
 * Flips the on state when a touch ends inside the enabled switch, and draws the state as a pill
 * with a round thumb.
 */
#include "platform/ui/Switch.h"

#include "platform/ui/GraphicsContext.h"

namespace ui {

Switch::Switch() { setFrame(Rect(0, 0, 51, 31)); }

// Sends no event; value changed comes only from touches.
void Switch::setOn(bool on, bool) {
  on_ = on;
  setNeedsDisplay();
}

void Switch::touchesEnded(const Touches& touches, const Event& event) {
  bool inside = !touches.empty() && bounds().contains(touches.front()->locationIn(this));
  // Flipped before the base class handles the touch, so actions it sends already see the new
  // state.
  if (isEnabled() && inside) on_ = !on_;
  Control::touchesEnded(touches, event);
  if (isEnabled() && inside) sendActionsForControlEvents(ValueChanged);
}

void Switch::draw(GraphicsContext& ctx, const Rect&) const {
  Rect b = bounds();
  ctx.setFillColor(on_ ? onTint_ : Color::white(0.9));
  ctx.fillPath(BezierPath::roundedRect(b, b.height() / 2));
  // At 51 x 31 the thumb is 27 wide, its left edge at 2 when off and 22 when on.
  double d = b.height() - 4;
  ctx.setFillColor(thumbTint_);
  ctx.fillPath(BezierPath::oval(Rect(on_ ? b.maxX() - d - 2 : b.minX() + 2, b.minY() + 2, d, d)));
}

}  // namespace ui
