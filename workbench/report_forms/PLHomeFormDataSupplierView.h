#pragma once
// The supplier table: suppliers' figures (five columns), its name column on white. Main thread
// only.
#include <memory>

#include "workbench/report_forms/PLHomeFormDataSortableView.h"

class PLHomeFormDataSupplierView final : public PLHomeFormDataSortableView {
 public:
  explicit PLHomeFormDataSupplierView(const ui::Rect& frame = ui::Rect());
  // PLReportFormExcelSupplierModel rows, then the PLReportFormExcelSupplierTotalModel total.
  const std::optional<Rows>& projectArrary() const { return rows(); }
};
