#pragma once
// The complaint tab's charts: two rows, the complaint counts and the closing rate.
#include "workbench/report_forms/PLReportFormChartView.h"

class PLHomeReportFormComplaintView : public PLReportFormChartView {
 public:
  explicit PLHomeReportFormComplaintView(const ui::Rect& frame = ui::Rect());
};
