#pragma once
// The delivery table: delivery figures per project (eight columns, cells 79 wide). Main thread
// only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataComeAcrossView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataComeAcrossView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelModel rows, the total last.
  const std::optional<Rows>& projectArrary() const { return rows(); }
};
