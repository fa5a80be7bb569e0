#pragma once
// The monthly grab statistics of the chosen project, per engineer: the statistics page's
// second page. Main thread only.
#include "order_centre/PLHomeOrderCenterStatisticsViewController.h"

class PLHomeOrderCenerMonthGrabViewController : public PLHomeOrderCenterStatisticsViewController {
 public:
  PLHomeOrderCenerMonthGrabViewController();
};
