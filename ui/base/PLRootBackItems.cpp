#include "ui/base/PLRootBackItems.h"

#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

ui::BarButtonItemPtr PLRootBackItem(std::function<void()> pop) {
  auto item = std::make_shared<ui::BarButtonItem>(
      ui::Image::named("icon_blackback"), ui::BarButtonItemStyle::Plain,
      [pop = std::move(pop)](ui::BarButtonItem&) { pop(); });
  item->setWidth(-15);
  return item;
}

std::shared_ptr<ui::Label> PLRootTitleView(const std::string& text) {
  constexpr double kHeight = 28;
  const ui::Font font = PLFontNamed("PingFangSC-Semibold", 20);
  auto label = std::make_shared<ui::Label>(
      ui::Rect(0, 0, PLString::calculateWidthWithText(text, font, kHeight), kHeight));
  label->setFont(font);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(text);
  return label;
}
