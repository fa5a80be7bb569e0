/*
 * Carries the lists of one repair record as members and names the same members to the model base
 * through fields(), so both places must change together.
 */
#pragma once
// The repair chart: four series of points.
#include <optional>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormChartItemModel.h"

class PLReportFormChartRepairModel : public PLModel<PLReportFormChartRepairModel> {
 public:
  // Each list is separately optional: one can be absent while the others hold points.
  std::optional<std::vector<PLReportFormChartItemModel>> maintenanceList;
  std::optional<std::vector<PLReportFormChartItemModel>> exitRateList;
  std::optional<std::vector<PLReportFormChartItemModel>> averageProcessingTimeList;
  std::optional<std::vector<PLReportFormChartItemModel>> activateTheSingularList;

  static Fields fields() {
    return {
        PL_FIELD(maintenanceList),
        PL_FIELD(exitRateList),
        PL_FIELD(averageProcessingTimeList),
        PL_FIELD(activateTheSingularList),
    };
  }
};
