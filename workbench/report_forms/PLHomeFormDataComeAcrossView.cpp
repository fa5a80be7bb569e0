#include "workbench/report_forms/PLHomeFormDataComeAcrossView.h"

#include "workbench/report_forms/PLReportFormExcelModel.h"

namespace {

using M = PLReportFormExcelModel;
using View = PLHomeFormDataSortableView;

// A count shows "0" when absent or empty.
std::function<std::string(const PLRootModel&)> countText(const View::Field& field) {
  return [field](const PLRootModel& row) {
    const auto text = field(row);
    return text && !text->empty() ? *text : std::string("0");
  };
}

View::Column count(const char* title, const View::Field& field) {
  return {title, field, countText(field)};
}

PLHomeFormDataSortableView::Member comeAcrossMember() {
  const View::Field rate = View::reading(&M::actualDeliveryRate);
  auto rateText = [rate](const PLRootModel& row) {
    const auto text = rate(row);
    return text && !text->empty() ? *text + "%" : std::string("0%");
  };
  return {
      .status = "1",
      .requestKind = 6,
      .title = std::nullopt,
      .name = View::text(&M::projectName),
      .columns =
          {
              count("计划交付", View::text(&M::plannedDelivery)),
              count("已交付", View::text(&M::delivered)),
              {"实际交付率", rate, rateText},
              count("户均缺陷", View::reading(&M::defects)),
              count("待整改", View::text(&M::afterRectification)),
              count("已整改", View::text(&M::hasTheRectification)),
              count("已确认", View::text(&M::confirmed)),
              count("已超时", View::text(&M::timeout)),
          },
      .fillGrid = nullptr,
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            cell.configComeAcrossCellData(dynamic_cast<const M*>(total), column);
          },
      .headerBounces = false,
      .whiteNameColumn = true,
      .cellWidth = 79,
  };
}

}  // namespace

PLHomeFormDataComeAcrossView::PLHomeFormDataComeAcrossView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, comeAcrossMember()) {}
