#include "workbench/report_forms/PLHomeFormDataFaultView.h"

#include "workbench/report_forms/PLReportFormExcelDefectModel.h"

namespace {

using M = PLReportFormExcelDefectModel;
using View = PLHomeFormDataSortableView;

PLHomeFormDataSortableView::Member defectMember() {
  return {
      .status = "4",
      .requestKind = 11,
      .title = std::nullopt,
      .name = View::text(&M::projectName),
      .columns =
          {
              {"门", View::text(&M::door), nullptr},
              {"电气设施", View::text(&M::electricalFacilities), nullptr},
              {"墙面", View::text(&M::wallSpace), nullptr},
              {"木地板", View::text(&M::woodFloor), nullptr},
              {"石材、瓷砖", View::text(&M::tile), nullptr},
              {"窗", View::text(&M::window), nullptr},
              {"五金配件", View::text(&M::hardwareFitting), nullptr},
              {"橱柜", View::text(&M::cupboard), nullptr},
              {"洁具", View::text(&M::sanitaryAppliance), nullptr},
          },
      .fillGrid = nullptr,
      .fillTotal =
          [](PLHomeFormReportListBottomCell& cell, const PLRootModel* total, int64_t column) {
            cell.configDefectCell(dynamic_cast<const M*>(total), column);
          },
      .headerBounces = false,
  };
}

}  // namespace

PLHomeFormDataFaultView::PLHomeFormDataFaultView(const ui::Rect& frame)
    : PLHomeFormDataSortableView(frame, defectMember()) {}
