#pragma once
// The chart of the genders of the owners on the owner survey page: for now only the load and the
// rows it keeps (PLPocketZSurveyChartView). Main thread only.
#include "analytics/PLPocketZSurveyChartView.h"

class PLPockrtZGenderView final : public PLPocketZSurveyChartView {
 public:
  explicit PLPockrtZGenderView(const ui::Rect& frame);
};
