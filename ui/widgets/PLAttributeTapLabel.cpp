#include "ui/widgets/PLAttributeTapLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/TextLayout.h"

namespace {

// The attachment shown after a stretch: small, sitting on the baseline.
const ui::Rect kAlertImageBounds(0, 0, 9, 20);

}  // namespace

void PLAttributeTapLabel::setText(const std::string& text, const ui::TextAttributes& attributes,
                                  std::vector<std::shared_ptr<PLAttributeModel>> tapStringArray) {
  OS_ASSERT_MAIN_THREAD();
  targetStringArray_ = std::move(tapStringArray);
  ui::AttributedString shown(text, attributes);
  for (const auto& model : targetStringArray_) {
    if (!model) continue;
    shown.addAttributes(model->attributeDic, model->range);
    // Later stretches keep their ranges: they count in the text passed in.
    if (model->alertImg)
      shown.insert(ui::AttributedString::withAttachment({model->alertImg, kAlertImageBounds}),
                   model->range.end());
  }
  setAttributedText(shown);
  setUserInteractionEnabled(true);
}

void PLAttributeTapLabel::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
  OS_ASSERT_MAIN_THREAD();
  ui::Label::touchesBegan(touches, event);
  if (touches.empty() || !touches.front()) return;
  touchPoint(touches.front()->locationIn(this));
}

void PLAttributeTapLabel::touchPoint(ui::Point point) {
  const ui::AttributedString text = attributedText();
  const double width = bounds().width();
  const double height = bounds().height();
  ui::TextFrame frame = ui::layoutTextFrame(text, font(), ui::Rect(0, 0, width, height));
  if (frame.visibleRange.length < text.length()) {
    // The text does not fit: lay it out once more with room for one more line.
    const ui::TextAttributes first = text.attributesAt(0);
    const double lineHeight = first.font ? first.font->lineHeight() : font().lineHeight();
    frame = ui::layoutTextFrame(text, font(), ui::Rect(0, 0, width, height + lineHeight));
  }
  const size_t count = frame.lines.size();
  const size_t tested = numberOfLines() == 0
                            ? count
                            : std::min(static_cast<size_t>(std::max(0, numberOfLines())), count);
  if (tested == 0) return;
  const ui::TextAttributes first = text.attributesAt(0);
  const double ls = first.paragraphStyle ? first.paragraphStyle->lineSpacing : 0;
  const double n = static_cast<double>(count);

  for (size_t i = 0; i < tested; ++i) {
    const ui::TextFrameLine& line = frame.lines[i];
    // The lines are taken as equally high and centred in the label, as it draws them.
    const double h = line.ascent + 2 * std::abs(line.descent) + line.leading;
    const double top = (height - ls * (n - 1) - h * n) / 2 + static_cast<double>(i) * (h + ls);
    if (point.y < top || point.y > top + h) continue;
    size_t k = ui::stringIndexForPosition(text, font(), line, point.x);
    if (k > 0 && ui::offsetForStringIndex(text, font(), line, k) > point.x) --k;
    for (const auto& model : targetStringArray_) {
      if (!model) continue;
      // The image and the character after it count for a stretch that has one.
      const size_t length = model->range.length + (model->alertImg ? 2 : 0);
      if (k >= model->range.location && k < model->range.location + length && tapBlock_)
        tapBlock_(model->string);
    }
  }
}
