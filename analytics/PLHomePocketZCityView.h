#pragma once
// The chart of the provinces of the owners on the owner survey page: for now only the load and the
// rows it keeps (PLPocketZSurveyChartView). Main thread only.
#include "analytics/PLPocketZSurveyChartView.h"

class PLHomePocketZCityView final : public PLPocketZSurveyChartView {
 public:
  explicit PLHomePocketZCityView(const ui::Rect& frame);
};
