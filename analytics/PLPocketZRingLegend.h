#pragma once
// What the owner survey's ring charts (owner types, genders) share for their first three
// categories: the ring's gradient pairs, and the legend item's icon, colour bar and highlight.
// Main thread only.
#include <cstdint>
#include <string>

#include "analytics/PLHomePocketAgeCollectionViewCell.h"
#include "platform/os/Value.h"

// The ring's colour pairs {"startKey", "endKey"} of the three categories, in order.
os::Value PLPocketZRingColors();

// Fills legend item `index` (0 to 2): title, "N人", the share with its two digit sizes, the icon,
// and the colour bar and tinted background when it is the highlighted item.
void PLPocketZFillLegendItem(PLHomePocketAgeCollectionViewCell& cell, std::int64_t index,
                             const std::string& title, std::int64_t count, float share,
                             bool highlighted);
