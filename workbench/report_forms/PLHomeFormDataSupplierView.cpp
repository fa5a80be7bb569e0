/*
 * Describes the supplier table as one record that the sortable base view receives at construction,
 * with callbacks that turn its generic rows and total back into supplier models for the cells.
 */
#include "workbench/report_forms/PLHomeFormDataSupplierView.h"

#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierTotalModel.h"

namespace {

using M = PLReportFormExcelSupplierModel;
using View = PLHomeFormDataSortableView;

// The columns must stay in the order of kColumns in configSupplierData, because fillGrid passes
// the column number straight through: number 3 is the average time in both.
PLHomeFormDataSortableView::Member supplierMember() {
  return {
      .status = "6",
      .requestKind = 10,
      .title = "供应商列表",
      .name = View::text(&M::supplierName),
      .columns =
          {
              {"未完成", View::text(&M::unfinishedNum), nullptr},
              {"已完成", View::text(&M::offTheStocksNum), nullptr},
              {"已超时", View::text(&M::hasATimeoutNum), nullptr},
              {"平均处理时长", View::reading(&M::averageProcessingTime), nullptr},
              {"关闭率", View::reading(&M::shutdownRate), nullptr},
          },
      .fillGrid =
          [](PLHomeFormReportContentCollectionViewCell& cell, const PLRootModel& row,
             int64_t column) {
            if (const auto* record = dynamic_cast<const M*>(&row))
              cell.configSupplierData(*record, column);
          },
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            // A null total, or one of another model type, reaches configCellData as null.
            cell.configCellData(dynamic_cast<const PLReportFormExcelSupplierTotalModel*>(total),
                                column);
          },
      .whiteNameColumn = true,
  };
}

}  // namespace

PLHomeFormDataSupplierView::PLHomeFormDataSupplierView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, supplierMember()) {}
