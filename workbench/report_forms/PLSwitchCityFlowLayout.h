#pragma once
// The city grid: four city names to a row of the screen's width, 32 high, 15 apart and 15 from
// either side, 40 under each section, whose header is 56 high across the screen. The sizes are
// taken from the screen when the layout is made.
#include "platform/ui/CollectionViewLayout.h"

class PLSwitchCityFlowLayout : public ui::CollectionViewFlowLayout {
 public:
  PLSwitchCityFlowLayout();
};
