#pragma once
// The chart of the life stages of the owners ("准磨稳老") on the owner survey page: for now only
// the load and the rows it keeps (PLPocketZSurveyChartView). Main thread only.
#include "analytics/PLPocketZSurveyChartView.h"

class PLPocketZQuasiSharpView final : public PLPocketZSurveyChartView {
 public:
  explicit PLPocketZQuasiSharpView(const ui::Rect& frame);
};
