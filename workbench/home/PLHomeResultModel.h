#pragma once
// The administrator home's answer ("/app/home/getAdministratorDataAll"): the chosen city or
// company's tiles and figures, the data report and the indicators of the last week, month,
// quarter and year.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "manager_home/PLHomeOperationalIndicatorModel.h"
#include "workbench/home/PLHomeDataReportModel.h"
#include "workbench/home/PLHomeResultCityModel.h"

class PLHomeResultModel final : public PLModel<PLHomeResultModel> {
 public:
  std::optional<std::string> greeting;
  int64_t unreadMessage = 0;
  int64_t isNew = 0;
  int64_t addressId = 0;
  std::optional<std::string> addressName;
  std::shared_ptr<PLHomeDataReportModel> dataReport;
  std::shared_ptr<PLHomeResultCityModel> cityMap;
  std::shared_ptr<PLHomeOperationalIndicatorModel> oneWeek;
  std::shared_ptr<PLHomeOperationalIndicatorModel> oneMonth;
  std::shared_ptr<PLHomeOperationalIndicatorModel> aQuarterOf;
  std::shared_ptr<PLHomeOperationalIndicatorModel> oneYear;
  std::optional<std::string> deliverNum;  // the approvals tile's count

  static Fields fields() {
    return {
        PL_FIELD(greeting),    PL_FIELD(unreadMessage), PL_FIELD(isNew),   PL_FIELD(addressId),
        PL_FIELD(addressName), PL_FIELD(dataReport),    PL_FIELD(cityMap), PL_FIELD(oneWeek),
        PL_FIELD(oneMonth),    PL_FIELD(aQuarterOf),    PL_FIELD(oneYear), PL_FIELD(deliverNum),
    };
  }
};
