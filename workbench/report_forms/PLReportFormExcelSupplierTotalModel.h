#pragma once
// The total row of the supplier table.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelSupplierTotalModel : public PLModel<PLReportFormExcelSupplierTotalModel> {
 public:
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> shutdownRate;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> averageProcessingTime;

  static Fields fields() {
    return {
        PL_FIELD(unfinishedNum),  PL_FIELD(shutdownRate),          PL_FIELD(offTheStocksNum),
        PL_FIELD(hasATimeoutNum), PL_FIELD(averageProcessingTime),
    };
  }
};
