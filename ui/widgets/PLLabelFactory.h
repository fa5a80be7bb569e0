#pragma once
// Making and measuring labels, and moving a label's text to its top or bottom edge with line
// breaks (labels centre their text vertically). Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"

namespace PLLabelFactory {

std::shared_ptr<ui::Label> createLabelByFrame(const ui::Rect& frame, ui::TextAlignment alignment,
                                              const ui::Font& font, ui::Color color,
                                              const std::string& text);
// The same without a frame, for constraint layout.
std::shared_ptr<ui::Label> createLabelByTextAlignment(ui::TextAlignment alignment,
                                                      const ui::Font& font, ui::Color color,
                                                      const std::string& text);
// The height of a label of that width on as many lines as the text needs.
double getHeightByWidth(double width, const std::string& title, const ui::Font& font);
// The width of the text on one line, measured in a label started 1000 points wide.
double getWidthWithTitle(const std::string& title, const ui::Font& font);

// Appends "\n " once per blank line below the text, so it shows at the top.
void alignTop(ui::Label& label);
// Puts " \n" once per blank line before the text, so it shows at the bottom.
void alignBottom(ui::Label& label);

}  // namespace PLLabelFactory
