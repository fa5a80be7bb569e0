#include "workbench/report_forms/PLHomeFormDataComplaintsView.h"

#include "workbench/report_forms/PLReportFormExcelComplaintModel.h"

namespace {

using M = PLReportFormExcelComplaintModel;
using View = PLHomeFormDataSortableView;

PLHomeFormDataSortableView::Member complaintsMember() {
  const View::Field rate = View::reading(&M::shutdownRate);
  auto rateText = [rate](const PLRootModel& row) {
    const auto text = rate(row);
    return text && !text->empty() ? *text + "%" : std::string("0%");
  };
  // The counts show their text as it came, empty when absent.
  return {
      .status = "3",
      .requestKind = 8,
      .title = std::nullopt,
      .name = View::text(&M::projectName),
      .columns =
          {
              {"未完成", View::text(&M::unfinishedNum), nullptr},
              {"已完成", View::text(&M::offTheStocksNum), nullptr},
              {"非正常关闭", View::text(&M::abnormalShutdownNum), nullptr},
              {"已超时", View::text(&M::hasATimeoutNum), nullptr},
              {"平均处理时长", View::reading(&M::averageProcessingTime), nullptr},
              {"关闭率", rate, rateText},
          },
      .fillGrid = nullptr,
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            cell.configComplaintCell(dynamic_cast<const M*>(total), column);
          },
      .headerBounces = false,
      .whiteNameColumn = true,
  };
}

}  // namespace

PLHomeFormDataComplaintsView::PLHomeFormDataComplaintsView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, complaintsMember()) {}
