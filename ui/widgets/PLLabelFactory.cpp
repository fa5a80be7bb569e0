/*
 * Creates configured labels, measures text by letting a throwaway label size itself, and shifts
 * text up or down by padding it with lines. Both alignment functions rely on blankLines, which
 * measures with the label's current font, text and frame, so these must be set before aligning.
 * The padding becomes part of the label's text, and setting a new text loses it.
 */
#include "ui/widgets/PLLabelFactory.h"

#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/TextLayout.h"

namespace PLLabelFactory {

namespace {

// How many blank lines fit below the label's text.
int blankLines(const ui::Label& label) {
  // The result is the free height divided by the line height, rounded down. With 20-point lines in
  // a 100-point frame and no line limit, text that wraps onto two lines uses 40 and leaves 3; with
  // a limit of 3 lines, 60 is available and 1 is left.
  ui::TextAttributes attributes;
  attributes.font = label.font();
  double lineHeight =
      ui::boundingRect(label.text(), {ui::kGreatestFiniteMagnitude, ui::kGreatestFiniteMagnitude},
                       0, attributes)
          .height();
  // Guards the division below: text that measures no height gets no padding.
  if (lineHeight <= 0) return 0;
  double available =
      label.numberOfLines() != 0 ? lineHeight * label.numberOfLines() : label.frame().height();
  double used = ui::boundingRect(label.text(), {label.frame().width(), available},
                                 ui::UsesLineFragmentOrigin, attributes)
                    .height();
  // Line heights are fractional: without the allowance 3 x 19.6 - 19.6 would count one line short.
  return std::max(0, static_cast<int>(std::floor((available - used) / lineHeight + 1e-9)));
}

}  // namespace

std::shared_ptr<ui::Label> createLabelByFrame(const ui::Rect& frame, ui::TextAlignment alignment,
                                              const ui::Font& font, ui::Color color,
                                              const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  auto label = std::make_shared<ui::Label>(frame);
  label->setTextAlignment(alignment);
  label->setFont(font);
  label->setTextColor(color);
  label->setText(text);
  return label;
}

std::shared_ptr<ui::Label> createLabelByTextAlignment(ui::TextAlignment alignment,
                                                      const ui::Font& font, ui::Color color,
                                                      const std::string& text) {
  return createLabelByFrame(ui::Rect(), alignment, font, color, text);
}

double getHeightByWidth(double width, const std::string& title, const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  ui::Label label(ui::Rect(0, 0, width, 0));
  label.setText(title);
  label.setFont(font);
  // Zero lifts the line limit, so sizeToFit can wrap at the given width and grow downwards; it has
  // to be set before that call.
  label.setNumberOfLines(0);
  label.sizeToFit();
  return label.frame().height();
}

double getWidthWithTitle(const std::string& title, const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  ui::Label label(ui::Rect(0, 0, 1000, 0));
  label.setText(title);
  label.setFont(font);
  label.sizeToFit();
  return label.frame().width();
}

void alignTop(ui::Label& label) {
  OS_ASSERT_MAIN_THREAD();
  std::string text = label.text();
  // The count is taken once, before any padding reaches the label.
  for (int i = blankLines(label); i > 0; --i) text += "\n ";
  label.setText(text);
}

void alignBottom(ui::Label& label) {
  OS_ASSERT_MAIN_THREAD();
  std::string text = label.text();
  for (int i = blankLines(label); i > 0; --i) text = " \n" + text;
  label.setText(text);
}

}  // namespace PLLabelFactory
