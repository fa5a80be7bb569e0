#pragma once
// The delivery tab's charts: three rows, delivered households, defects per household and the
// actual delivery rate.
#include "workbench/report_forms/PLReportFormChartView.h"

class PLHomeReportFormTraditionView : public PLReportFormChartView {
 public:
  explicit PLHomeReportFormTraditionView(const ui::Rect& frame = ui::Rect());
};
