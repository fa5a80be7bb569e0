#pragma once
// What the two ranking rows build and style alike: labels, the soft shadow under a head image's
// frame, the place badge under it, and the tap area over the likes. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace RankRowStyle {

// The badge width as the interface files give it, for one-character places.
inline constexpr double kBadgeWidth = 16;

std::shared_ptr<ui::Label> label(const ui::Font& font, const ui::Color& colour);
// Black, opacity 0.06, offset (0, 3).
void applyIconShadow(ui::View& view);

// The place badge hanging from the bottom of a head image's frame; its width constraint is the
// interface files' one.
struct Badge {
  std::shared_ptr<ui::View> view;
  std::shared_ptr<ui::Label> label;
  ui::ConstraintPtr width;
};
Badge addBadge(ui::View& parent, const ui::View& iconFrame, const ui::Color& colour);
// Shows the place: more than one character widens the badge to the text's width in
// "PingFangSC-Regular" 10 at a height of 12.5, plus 7.5; one character (or none) puts back the
// interface files' width, also on a reused row that showed a longer place before.
void showPlace(const Badge& badge, const std::string& text);

// A tap area from the left of the like count to the row's right edge, centred on `centre`.
std::shared_ptr<ui::Button> addLikesTapArea(ui::View& content, const ui::View& count,
                                            const ui::View& centre,
                                            std::function<void(ui::Control&)> action);

}  // namespace RankRowStyle
