#include "workbench/ranking/RankRowStyle.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Utf16.h"
#include "ui/style/PLConstants.h"

void RankRowStyle::applyIconShadow(ui::View& view) {
  auto& layer = view.layer();
  layer.setShadowColor(PLColorFromHex("#000000"));
  layer.setShadowOpacity(0.06);
  layer.setShadowOffset({0, 3});
}

double RankRowStyle::badgeWidth(const std::string& text) {
  if (os::utf16Length(text) <= 1) return kBadgeWidth;
  return PLString::calculateWidthWithText(text, PLFontNamed("PingFangSC-Regular", 10), 12.5) + 7.5;
}
