#pragma once
// A label: text (plain or attributed) in a font and colour, aligned, on a number of lines (0: as
// many as needed) with a line-break mode; it can shrink its font to fit one line. Its natural
// size comes from the deterministic text metrics, rounded up to whole points. Labels take no
// touches unless told to.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"

namespace ui {

class Label : public View {
 public:
  Label();
  explicit Label(const Rect& frame);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  // The attributed text; without one set, the plain text with the label's font and colour.
  AttributedString attributedText() const;
  void setAttributedText(const AttributedString& text);
  bool hasAttributedText() const { return attributed_.has_value(); }
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  Color textColor() const { return textColor_; }
  void setTextColor(Color color);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a);
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int n);
  LineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(LineBreakMode m);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
  void setAdjustsFontSizeToFitWidth(bool on);
  double minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(double f);
  double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(double w);
  Color highlightedTextColor() const { return highlightedTextColor_; }
  void setHighlightedTextColor(Color c) { highlightedTextColor_ = c; }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool h) { highlighted_ = h; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

  // The font used to draw: shrunk to fit the width when that is asked for (single line).
  Font effectiveFont() const;
  // The text as shown: cut per the break mode where the width (one line), the line limit or the
  // height (several lines) leaves part of it out, the cut ending in "…" when the mode truncates.
  std::string displayedText() const;
  // The lines shown, each with its part of the (attributed) text, the cut one ending in "…".
  std::vector<ShownLine> displayedLines() const;
  // Lines of the text laid out within the label's width, as many as its line limit and its
  // height (when it has one) hold.
  TextLayoutResult textLayout() const;
  // The frame of the text within the bounds (vertically centred, as the platform draws it).
  Rect textRect() const;

  Size intrinsicContentSize() const override;
  Size intrinsicContentSizeForWidth(double width) const override;
  Size sizeThatFits(Size size) const override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  Size measure(double width) const;
  // Forgets the kept size: the text, the font or the line settings changed.
  void textMetricsChanged();
  std::string text_;
  std::optional<AttributedString> attributed_;
  Font font_ = Font::systemFont(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  int numberOfLines_ = 1;
  LineBreakMode lineBreakMode_ = LineBreakMode::TruncatingTail;
  bool adjustsFontSize_ = false;
  double minimumScaleFactor_ = 0;
  double preferredMaxLayoutWidth_ = 0;
  Color highlightedTextColor_;
  bool highlighted_ = false;
  bool enabled_ = true;
  // The last size measured and the width limit it was measured for: constraint resolving asks
  // for the same size several times in one pass, and laying the text out again costs more than
  // the rest of the pass.
  mutable std::optional<std::pair<double, Size>> measured_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace ui
