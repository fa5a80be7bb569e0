#pragma once
// The three figures of the home data report. Each may be missing, and the cards show a missing one
// as an empty figure rather than as 0.
#include <optional>

#include "foundation/net/PLRootModel.h"

class PLHomeDataReportModel final : public PLModel<PLHomeDataReportModel> {
 public:
  std::optional<double> reManagementProject;  // projects under re-management
  std::optional<double> twoYearsWarranty;     // projects under the two-year warranty
  std::optional<double> fiveYearsWarranty;    // projects under the five-year warranty

  static Fields fields() {
    return {
        PL_FIELD(reManagementProject),
        PL_FIELD(twoYearsWarranty),
        PL_FIELD(fiveYearsWarranty),
    };
  }
};
