#include "platform/ui/TextField.h"

#include <cmath>

#include "platform/os/Utf16.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"

namespace ui {

TextField::TextField() = default;
TextField::TextField(const Rect& frame) : Control(frame) {}

void TextField::setText(const std::string& text) {
  text_ = text;
  setNeedsDisplay();
}

void TextField::setPlaceholder(const std::string& p) {
  placeholder_ = p;
  setNeedsDisplay();
}

void TextField::setFont(const Font& f) {
  font_ = f;
  invalidateIntrinsicContentSize();
}

void TextField::insertText(const std::string& text) {
  text_ += text;
  sendActionsForControlEvents(EditingChanged);
}

void TextField::deleteBackward() {
  size_t n = os::utf16Length(text_);
  if (n == 0) return;
  os::Range last = os::composedCharacterRange(text_, n - 1);
  text_ = os::utf16Substring(text_, 0, last.location);
  sendActionsForControlEvents(EditingChanged);
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!Control::becomeFirstResponder()) return false;
  sendActionsForControlEvents(EditingDidBegin);
  return true;
}

bool TextField::resignFirstResponder() {
  bool was = isFirstResponder();
  Control::resignFirstResponder();
  if (was) sendActionsForControlEvents(EditingDidEnd);
  return true;
}

void TextField::touchesEnded(const Touches& touches, const Event& event) {
  Control::touchesEnded(touches, event);
  if (isEnabled() && !touches.empty() && bounds().contains(touches.front()->locationIn(this))) becomeFirstResponder();
}

Size TextField::intrinsicContentSize() const {
  return {kNoIntrinsicMetric, std::ceil(font_.lineHeight())};
}

void TextField::draw(GraphicsContext& ctx, const Rect&) const {
  Rect b = bounds();
  double h = font_.lineHeight();
  Rect line(b.minX(), b.midY() - h / 2, b.width(), h);
  if (text_.empty()) {
    if (!placeholder_.empty())
      ctx.drawText(AttributedString(placeholder_), line, font_, Color::white(0.7), alignment_, 1, LineBreakMode::TruncatingTail);
    return;
  }
  std::string shown = text_;
  if (secure_) {
    shown.clear();
    for (size_t i = 0; i < os::composedCharacterCount(text_); ++i) shown += "\u2022";
  }
  ctx.drawText(AttributedString(shown), line, font_, textColor_, alignment_, 1, LineBreakMode::TruncatingTail);
}

}  // namespace ui
