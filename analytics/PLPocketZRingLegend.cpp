/*
 * Keeps one table of looks, indexed by category, from which both the ring's gradients and the
 * legend items are drawn, so a category has matching colours in both.
 */
#include "analytics/PLPocketZRingLegend.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

// red, green and blue repeat marker in decimal for the tint: "00BA91" is 0, 186, 145. Change them
// together.
struct RingLegendLook {
  const char* icon;
  const char* marker;
  double red, green, blue;
  const char* ringStart;
  const char* ringEnd;
};
constexpr RingLegendLook kRingLegendLooks[] = {
    {"flag_gn_16_16", "00BA91", 0, 186, 145, "00BA91", "19DDC8"},
    {"pl_home_form_report_blue_tip", "47A7F3", 71, 167, 243, "2995EA", "52C6F6"},
    {"house_sendOrder", "7561F3", 117, 97, 243, "6954F0", "8673FF"},
};

}  // namespace

os::Value PLPocketZRingColors() {
  os::Value colors = os::Value::array();
  for (const auto& look : kRingLegendLooks)
    colors.push_back(os::Value{{"startKey", look.ringStart}, {"endKey", look.ringEnd}});
  return colors;
}

void PLPocketZFillLegendItem(PLHomePocketAgeCollectionViewCell& cell, std::int64_t index,
                             const std::string& title, std::int64_t count, float share,
                             bool highlighted) {
  // An index outside the table leaves the cell untouched, with whatever it showed before. The 3
  // must follow the number of rows.
  if (index < 0 || index >= 3) return;
  const auto& look = kRingLegendLooks[index];
  cell.ownerLab().setText(title);
  cell.ownerNumberLab().setText(os::format("%lld人", static_cast<long long>(count)));
  cell.showShare(share);
  cell.leftTipImgView().setImage(ui::Image::named(look.icon));
  cell.leftTipView().setBackgroundColor(PLColorFromHex(look.marker));
  // Both states are written on each call, so a reused cell loses an earlier highlight.
  cell.leftTipView().setHidden(!highlighted);
  cell.contentView().setBackgroundColor(
      highlighted ? PLRGBColor(look.red, look.green, look.blue, 0.1) : ui::Color::whiteColor());
}
