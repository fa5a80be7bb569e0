#pragma once
// The life-stage chart of the owner survey page: the ten stages "准1" to "不详", captioned
// "准磨稳老各个阶段人数占比", asking for the statistic "zmwl" with the company "0000" when the
// scope rule gives none (PLPocketZBarChartView). Made through make(). Main thread only.
#include <memory>

#include "analytics/PLPocketZBarChartView.h"

class PLPocketZQuasiSharpView final : public PLPocketZBarChartView {
 public:
  static std::shared_ptr<PLPocketZQuasiSharpView> make(const ui::Rect& frame);
  // Use make().
  explicit PLPocketZQuasiSharpView(const ui::Rect& frame);

  // Loads the life stages of the scope and redraws; with the indicator when asked to.
  void requestQuasiSharpData(bool isAnimation) { requestSurveyData(isAnimation); }
  // Puts answer rows into the stages and sets the scale.
  void updateStages(const Rows& rows) { applySurveyRows(rows); }
};
