#pragma once
// A cell of a report table's totals row: a light grey strip 10 high along the top and a centred
// 12-point label filling the rest. One configure operation per table kind turns a totals record
// into the text of one column; a null record stands for an absent one (its fields absent). A
// column an operation does not list leaves the label as it is. Counted columns show "0" for an
// absent or empty total; columns that are not summed show "-". Main thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "workbench/report_forms/PLReportFormExcelComplaintModel.h"
#include "workbench/report_forms/PLReportFormExcelDefectModel.h"
#include "workbench/report_forms/PLReportFormExcelModel.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierTotalModel.h"

class PLHomeFormReportListBottomCell : public ui::CollectionViewCell {
 public:
  explicit PLHomeFormReportListBottomCell(const ui::Rect& frame = ui::Rect());

  ui::Label& cellNameLab() const { return *cellNameLab_; }

  // Delivery: planned, delivered, "-", defects per household, to rectify, rectified, confirmed,
  // overdue.
  void configComeAcrossCellData(const PLReportFormExcelModel* model, int64_t index);
  // Repair: unfinished, finished, "-", set aside, rated, overdue, average time, "-", "-".
  void configRepairCellData(const PLReportFormExcelRepairModel* model, int64_t index);
  // Complaints: unfinished, finished, "-", overdue, average time, "-".
  void configComplaintCell(const PLReportFormExcelComplaintModel* model, int64_t index);
  // Performance: unfinished, finished, closed abnormally, set aside, overdue, average time, "-",
  // "-". Columns 2, 4 and 5 also show "0" for the text "(null)".
  void configPerformanceCell(const PLReportFormExcelPerformanceModel* model, int64_t index);
  // Suppliers: unfinished, finished, overdue, average time, "-".
  void configCellData(const PLReportFormExcelSupplierTotalModel* model, int64_t index);
  // Defects: the nine categories' texts as they came, nothing for an absent one.
  void configDefectCell(const PLReportFormExcelDefectModel* model, int64_t index);

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
