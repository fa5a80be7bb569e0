#pragma once
// What the customer-information form rows share: the bold row title, the pale hairlines and the
// title's measured width. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace PLCIFCellStyle {

// "PingFangSC-Semibold" 14, black.
std::shared_ptr<ui::Label> titleLabel();
// A "#F0F0F0" line; its owner places it.
std::shared_ptr<ui::View> hairline();
// The text's width in the title font on one 20-point line within the screen width less 80.
double titleWidth(const std::string& text);

}  // namespace PLCIFCellStyle
