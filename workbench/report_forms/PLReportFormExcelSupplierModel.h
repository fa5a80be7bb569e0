#pragma once
// A row of the supplier table (one supplier); its total has a record of its own.
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormWholeNumber.h"

class PLReportFormExcelSupplierModel : public PLModel<PLReportFormExcelSupplierModel> {
 public:
  std::optional<std::string> supplierId;
  std::optional<std::string> supplierName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> storedShutdownRate;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> storedAverageProcessingTime;

  static Fields fields() {
    return {
        PL_FIELD(supplierId),
        PL_FIELD(supplierName),
        PL_FIELD(unfinishedNum),
        PLField<Self>("shutdownRate", &Self::storedShutdownRate),
        PL_FIELD(offTheStocksNum),
        PL_FIELD(hasATimeoutNum),
        PLField<Self>("averageProcessingTime", &Self::storedAverageProcessingTime),
    };
  }

  // The whole-number readings of the fields kept as `stored...` (the text as it came).
  std::optional<std::string> shutdownRate() const {
    return PLReportFormWholeNumber(storedShutdownRate);
  }
  void setShutdownRate(std::optional<std::string> text) { storedShutdownRate = std::move(text); }
  std::optional<std::string> averageProcessingTime() const {
    return PLReportFormWholeNumber(storedAverageProcessingTime);
  }
  void setAverageProcessingTime(std::optional<std::string> text) {
    storedAverageProcessingTime = std::move(text);
  }
};
