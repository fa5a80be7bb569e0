#pragma once
// The owner age chart of the owner survey page: ten fixed age brackets, captioned
// "各年龄阶段人数与占比", asking for the statistic "age" (PLPocketZBarChartView). Made through
// make(). Main thread only.
#include <memory>

#include "analytics/PLPocketZBarChartView.h"

class PLPocketZAgeView final : public PLPocketZBarChartView {
 public:
  static std::shared_ptr<PLPocketZAgeView> make(const ui::Rect& frame);
  // Use make().
  explicit PLPocketZAgeView(const ui::Rect& frame);
};
