#pragma once
// The accumulated grab statistics of the chosen project, per engineer: the statistics page's
// first page. Main thread only.
#include "order_centre/PLHomeOrderCenterStatisticsViewController.h"

class PLHomeOrderCenterAddUpViewController : public PLHomeOrderCenterStatisticsViewController {
 public:
  PLHomeOrderCenterAddUpViewController();
};
