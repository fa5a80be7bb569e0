#include "ui/widgets/PLAttributeTapLabel.h"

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
  // Hit-test the lines as the label draws them (each its own height, the block centred), so a
  // tap lands on the character drawn under the finger however many lines there are.
  const ui::TextLayoutResult layout = textLayout();
  if (layout.lines.empty()) return;
  const ui::Rect area = textRect();
  const size_t k = ui::characterIndexAtPoint(
      attributedText(), effectiveFont(), bounds().width(), textAlignment(),
      static_cast<int>(layout.lines.size()), lineBreakMode(),
      ui::Point{point.x - area.minX(), point.y - area.minY()});
  if (k == os::NotFound || !tapBlock_) return;
  for (const auto& model : targetStringArray_) {
    if (!model) continue;
    // The image and the character after it count for a stretch that has one.
    const size_t length = model->range.length + (model->alertImg ? 2 : 0);
    if (k >= model->range.location && k < model->range.location + length) tapBlock_(model->string);
  }
}
