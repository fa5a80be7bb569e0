#pragma once
// The complaints table: complaint figures per project (six columns). Main thread only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataComplaintsView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataComplaintsView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelComplaintModel rows, the total last.
  const std::optional<Rows>& dataProjectArrary() const { return rows(); }
};
