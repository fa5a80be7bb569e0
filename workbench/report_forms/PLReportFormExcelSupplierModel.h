#pragma once
// A row of the supplier table (one supplier); its total has a record of its own.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelSupplierModel : public PLModel<PLReportFormExcelSupplierModel> {
 public:
  std::optional<std::string> supplierId;
  std::optional<std::string> supplierName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> shutdownRate;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> averageProcessingTime;

  static Fields fields() {
    return {
        PL_FIELD(supplierId),
        PL_FIELD(supplierName),
        PL_FIELD(unfinishedNum),
        PL_FIELD(shutdownRate),
        PL_FIELD(offTheStocksNum),
        PL_FIELD(hasATimeoutNum),
        PL_FIELD(averageProcessingTime),
    };
  }
};
