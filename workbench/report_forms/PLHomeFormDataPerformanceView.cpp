#include "workbench/report_forms/PLHomeFormDataPerformanceView.h"

#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"

namespace {

using M = PLReportFormExcelPerformanceModel;
using View = PLHomeFormDataSortableView;

PLHomeFormDataSortableView::Member performanceMember() {
  return {
      .status = "5",
      .requestKind = 9,
      .title = "工程师列表",
      .name = View::text(&M::engineerName),
      .columns =
          {
              {"未完成", View::text(&M::unfinishedNum), nullptr},
              {"已完成", View::text(&M::offTheStocksNum), nullptr},
              {"非正常关闭", View::text(&M::abnormalShutdownNum), nullptr},
              {"暂不处理", View::text(&M::noProcessingNum), nullptr},
              {"已超时", View::text(&M::hasATimeoutNum), nullptr},
              {"平均处理时长", View::reading(&M::averageProcessingTime), nullptr},
              {"关闭率", View::reading(&M::shutdownRate), nullptr},
          },
      .fillGrid =
          [](PLHomeFormReportContentCollectionViewCell& cell, const PLRootModel& row,
             int64_t column) {
            if (const auto* record = dynamic_cast<const M*>(&row))
              cell.configPerformanceData(*record, column);
          },
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            cell.configPerformanceCell(dynamic_cast<const M*>(total), column);
          },
      .keepsBody = true,
  };
}

}  // namespace

PLHomeFormDataPerformanceView::PLHomeFormDataPerformanceView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, performanceMember()) {}
