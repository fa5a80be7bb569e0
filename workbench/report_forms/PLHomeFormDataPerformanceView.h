#pragma once
// The performance table: engineers' figures (seven columns; the satisfaction is not shown). It
// keeps one request body for its life. Main thread only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataPerformanceView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataPerformanceView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelPerformanceModel rows, the total last.
  const std::optional<Rows>& dataProjectArrary() const { return rows(); }
};
