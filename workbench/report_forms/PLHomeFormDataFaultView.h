#pragma once
// The defect table: defects per category and project (nine columns), shown as the texts came.
// Its header row does not bounce. Main thread only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataFaultView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataFaultView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelDefectModel rows, the total last.
  const std::optional<Rows>& projectDataArrary() const { return rows(); }
};
