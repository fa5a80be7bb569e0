#pragma once
// What the report spreadsheet's parts share: the light grey of their grid lines, strips and
// header backgrounds, and their centred 12-point labels. Main thread only.
#include <memory>

#include "foundation/media/PLColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace PLReportFormGridStyle {

inline ui::Color lineGrey() {
  return PLColorFromRGBA(245, 245, 245, 1);
}

inline std::shared_ptr<ui::Label> makeLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(12));
  label->setTextAlignment(ui::TextAlignment::Center);
  return label;
}

}  // namespace PLReportFormGridStyle
