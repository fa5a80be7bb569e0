#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/os/Utf16.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

Label::Label() {
  setUserInteractionEnabled(false);
}

Label::Label(const Rect& frame) : View(frame) {
  setUserInteractionEnabled(false);
}

void Label::setText(const std::string& text) {
  if (text == text_ && !attributed_) return;
  text_ = text;
  attributed_.reset();
  textMetricsChanged();
  setNeedsDisplay();
}

AttributedString Label::attributedText() const {
  if (attributed_) return *attributed_;
  TextAttributes attrs;
  attrs.font = font_;
  attrs.foregroundColor = textColor_;
  return AttributedString(text_, attrs);
}

void Label::setAttributedText(const AttributedString& text) {
  attributed_ = text;
  text_ = text.string();
  textMetricsChanged();
  setNeedsDisplay();
}

void Label::setFont(const Font& font) {
  font_ = font;
  textMetricsChanged();
}

void Label::textMetricsChanged() {
  measured_.reset();
  invalidateIntrinsicContentSize();
}

void Label::setTextColor(Color color) {
  textColor_ = color;
  setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment a) {
  alignment_ = a;
  setNeedsDisplay();
}

void Label::setNumberOfLines(int n) {
  numberOfLines_ = std::max(n, 0);
  textMetricsChanged();
}

void Label::setLineBreakMode(LineBreakMode m) {
  lineBreakMode_ = m;
  textMetricsChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool on) {
  adjustsFontSize_ = on;
  setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double f) {
  minimumScaleFactor_ = f;
}

void Label::setPreferredMaxLayoutWidth(double w) {
  preferredMaxLayoutWidth_ = w;
  invalidateIntrinsicContentSize();
}

Font Label::effectiveFont() const {
  double width = bounds().width();
  if (!adjustsFontSize_ || numberOfLines_ != 1 || width <= 0) return font_;
  double natural = textWidth(attributedText(), font_);
  if (natural <= width) return font_;
  double scale = std::max(minimumScaleFactor_, width / natural);
  return font_.withSize(font_.pointSize() * scale);
}

Size Label::measure(double width) const {
  if (text_.empty()) return {0, 0};
  double limit = numberOfLines_ == 1 || width <= 0 ? kGreatestFiniteMagnitude : width;
  if (measured_ && measured_->first == limit) return measured_->second;
  TextLayoutResult r = layoutText(attributedText(), font_, limit, numberOfLines_, lineBreakMode_);
  double wide = r.size.width;
  // A single line keeps its trailing spaces (a title like "展开详情 " before its image): they
  // are drawn, and a label sized without them would cut the text.
  if (numberOfLines_ == 1 && r.lines.size() == 1 && !r.lines.front().truncated &&
      text_.find_first_of("\r\n") == std::string::npos)
    wide = std::max(wide, textWidth(attributedText(), font_));
  Size size{std::ceil(wide - 1e-9), std::ceil(r.size.height - 1e-9)};
  measured_.emplace(limit, size);
  return size;
}

Size Label::intrinsicContentSize() const {
  return measure(preferredMaxLayoutWidth_);
}

Size Label::intrinsicContentSizeForWidth(double width) const {
  if (numberOfLines_ == 1) return intrinsicContentSize();
  return measure(preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : width);
}

Size Label::sizeThatFits(Size size) const {
  return measure(size.width);
}

std::string Label::displayedText() const {
  if (numberOfLines_ == 1)
    return truncateText(text_, effectiveFont(), bounds().width(), lineBreakMode_);
  const TextLayoutResult layout = textLayout();
  if (layout.lines.empty() || !layout.lines.back().truncated) return text_;
  // The lines before the cut one as they stand, then the cut one as shown.
  const std::vector<ShownLine> lines =
      shownLines(attributedText(), effectiveFont(), layout, bounds().width(), lineBreakMode_);
  return os::utf16Substring(text_, 0, layout.lines.back().range.location) +
         lines.back().text.string();
}

std::vector<ShownLine> Label::displayedLines() const {
  return shownLines(attributedText(), effectiveFont(), textLayout(), bounds().width(),
                    lineBreakMode_);
}

TextLayoutResult Label::textLayout() const {
  double width = bounds().width() > 0 ? bounds().width() : kGreatestFiniteMagnitude;
  if (numberOfLines_ == 1) width = std::max(width, 0.0);
  const AttributedString text = attributedText();
  TextLayoutResult r = layoutText(text, effectiveFont(), width, numberOfLines_, lineBreakMode_);
  // A label of several lines shows only the lines its height holds (at least one); the last of
  // them is then cut as the line limit would cut it.
  const double height = bounds().height();
  if (numberOfLines_ == 1 || height <= 0 || r.lines.size() < 2) return r;
  constexpr double kSlack = 0.5;  // points: rounding of frames
  size_t fit = 1;
  while (fit < r.lines.size() && r.lines[fit].y + r.lines[fit].height <= height + kSlack) ++fit;
  if (fit == r.lines.size()) return r;
  return layoutText(text, effectiveFont(), width, static_cast<int>(fit), lineBreakMode_);
}

Rect Label::textRect() const {
  Rect b = bounds();
  TextLayoutResult r = textLayout();
  // One line is drawn whole and centred even when the label is shorter than the line: its
  // glyphs then reach above and below the label, as on a phone. Lines beyond a multi-line
  // label's height are left out instead.
  double h =
      numberOfLines_ == 1 && b.height() > 0 ? r.size.height : std::min(r.size.height, b.height());
  return Rect(b.minX(), b.minY() + (b.height() - h) / 2, b.width(), h);
}

void Label::draw(GraphicsContext& ctx, const Rect&) const {
  if (text_.empty()) return;
  Color color = highlighted_ && highlightedTextColor_ ? highlightedTextColor_ : textColor_;
  // Line by line as shown, so that a cut line ends in its "…".
  const Rect area = textRect();
  for (const ShownLine& line : displayedLines())
    ctx.drawText(line.text, Rect(area.minX(), area.minY() + line.y, area.width(), line.height),
                 effectiveFont(), color, alignment_, 1, LineBreakMode::Clip);
}

}  // namespace ui
