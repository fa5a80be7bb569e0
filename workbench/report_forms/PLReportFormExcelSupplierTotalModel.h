/*
 * Holds the supplier total as optional text, with the rate and the average rounded when read and
 * not when stored.
 */
#pragma once
// The total row of the supplier table.
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormWholeNumber.h"

// There is no supplier id or name here, so code that walks the records of a supplier table must
// treat the last one as this class and not as a supplier row.
class PLReportFormExcelSupplierTotalModel : public PLModel<PLReportFormExcelSupplierTotalModel> {
 public:
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> storedShutdownRate;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> storedAverageProcessingTime;

  static Fields fields() {
    return {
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
  // Keeps the text unrounded: after setting "7.6" the member holds "7.6" and `shutdownRate`
  // returns "8".
  void setShutdownRate(std::optional<std::string> text) { storedShutdownRate = std::move(text); }
  std::optional<std::string> averageProcessingTime() const {
    return PLReportFormWholeNumber(storedAverageProcessingTime);
  }
  void setAverageProcessingTime(std::optional<std::string> text) {
    storedAverageProcessingTime = std::move(text);
  }
};
