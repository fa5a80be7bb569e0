#pragma once
// The complaint chart: complaint counts and the closing rate per point.
#include <optional>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormChartItemModel.h"

class PLReportFormChartComplainModel : public PLModel<PLReportFormChartComplainModel> {
 public:
  std::optional<std::vector<PLReportFormChartItemModel>> complainList;
  std::optional<std::vector<PLReportFormChartItemModel>> exitRateList;

  static Fields fields() {
    return {
        PL_FIELD(complainList),
        PL_FIELD(exitRateList),
    };
  }
};
