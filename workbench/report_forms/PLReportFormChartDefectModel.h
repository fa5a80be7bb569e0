/*
 * Holds both series as optional lists, so an absent list differs from an empty one, and names them
 * for the model base; a new list needs an entry in fields() too.
 */
#pragma once
// The defect chart: two series of points.
#include <optional>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormChartItemModel.h"

class PLReportFormChartDefectModel : public PLModel<PLReportFormChartDefectModel> {
 public:
  std::optional<std::vector<PLReportFormChartItemModel>> positionList;
  std::optional<std::vector<PLReportFormChartItemModel>> posProductionList;

  static Fields fields() {
    return {
        PL_FIELD(positionList),
        PL_FIELD(posProductionList),
    };
  }
};
