#include "workbench/report_forms/PLHomeFormDataRepairView.h"

#include "platform/os/Format.h"
#include "platform/os/TextNumber.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"

namespace {

using M = PLReportFormExcelRepairModel;
using View = PLHomeFormDataSortableView;

PLHomeFormDataSortableView::Member repairMember() {
  // The close rate shows its numeric value with a percent sign, 0 when absent.
  auto rateText = [](const PLRootModel& row) {
    const auto rate = View::reading(&M::shutdownRate)(row);
    return os::format("%g%%", rate ? os::textDoubleValue(*rate) : 0.0);
  };
  return {
      .status = "2",
      .requestKind = 7,
      .title = std::nullopt,
      .name = View::text(&M::projectName),
      .columns =
          {
              {"未完成", View::text(&M::unfinishedNum), nullptr},
              {"已完成", View::text(&M::offTheStocksNum), nullptr},
              {"非正常关闭", View::text(&M::abnormalShutdownNum), nullptr},
              {"暂不处理", View::text(&M::noProcessingNum), nullptr},
              {"已评价", View::text(&M::haveEvaluationNum), nullptr},
              {"已超时", View::text(&M::hasATimeoutNum), nullptr},
              {"平均处理时长", View::reading(&M::averageProcessingTime), nullptr},
              {"关闭率", View::reading(&M::shutdownRate), rateText},
          },
      .fillGrid = nullptr,
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            cell.configRepairCellData(dynamic_cast<const M*>(total), column);
          },
  };
}

}  // namespace

PLHomeFormDataRepairView::PLHomeFormDataRepairView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, repairMember()) {}
