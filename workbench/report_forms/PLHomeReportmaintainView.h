#pragma once
// The repair tab's charts: four rows, repairs, close rate, average handling time and activated
// orders.
#include "workbench/report_forms/PLReportFormChartView.h"

class PLHomeReportmaintainView : public PLReportFormChartView {
 public:
  explicit PLHomeReportmaintainView(const ui::Rect& frame = ui::Rect());
};
