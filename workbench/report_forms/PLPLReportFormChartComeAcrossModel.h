#pragma once
// The delivery chart: delivered households, defects per household and the actual delivery rate,
// one point per region or company.
#include <optional>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormChartItemModel.h"

class PLPLReportFormChartComeAcrossModel : public PLModel<PLPLReportFormChartComeAcrossModel> {
 public:
  std::optional<std::vector<PLReportFormChartItemModel>> deliveryNumberList;  // 交付户数（户）
  std::optional<std::vector<PLReportFormChartItemModel>> defectsList;  // 户均缺陷（条）
  std::optional<std::vector<PLReportFormChartItemModel>> actualDeliveryRateList;  // 实际交付率（%）

  static Fields fields() {
    return {
        PL_FIELD(deliveryNumberList),
        PL_FIELD(defectsList),
        PL_FIELD(actualDeliveryRateList),
    };
  }
};
