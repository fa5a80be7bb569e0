#pragma once
// What the two ranking rows style alike: the soft shadow under a head image's frame and the width
// of the place badge. Main thread only.
#include <string>

#include "platform/ui/View.h"

namespace RankRowStyle {

// The badge width as the interface files give it, for one-character places.
inline constexpr double kBadgeWidth = 16;

// Black, opacity 0.06, offset (0, 3).
void applyIconShadow(ui::View& view);
// The width a place text needs: more than one character takes its width in "PingFangSC-Regular"
// 10 at a height of 12.5, plus 7.5; one character (or none) the interface files' width, also on
// a reused row that showed a longer place before.
double badgeWidth(const std::string& text);

}  // namespace RankRowStyle
