#include "customers/info_file/cells/PLCIFCellStyle.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace PLCIFCellStyle {

std::shared_ptr<ui::Label> titleLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(PLFontNameType::semibold, 14));
  label->setTextColor(ui::Color::black());
  return label;
}

std::shared_ptr<ui::View> hairline() {
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  return line;
}

double titleWidth(const std::string& text) {
  ui::TextAttributes attributes;
  attributes.font = PLFont(PLFontNameType::semibold, 14);
  const ui::Size box{PLScreenWidth() - 2 * PLCommonMargin - 50, 20};
  return ui::boundingRect(text, box, ui::UsesLineFragmentOrigin, attributes).width();
}

}  // namespace PLCIFCellStyle
