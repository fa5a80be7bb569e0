#pragma once
// The repair table: repair figures per project (eight columns; the satisfaction is not shown).
// Main thread only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataRepairView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataRepairView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelRepairModel rows, the total last.
  const std::optional<Rows>& projectItemArrary() const { return rows(); }
};
