#pragma once
// A row of the performance table (one engineer), or its total.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelPerformanceModel : public PLModel<PLReportFormExcelPerformanceModel> {
 public:
  std::optional<std::string> engineerId;
  std::optional<std::string> engineerName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> abnormalShutdownNum;
  std::optional<std::string> noProcessingNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> averageProcessingTime;
  std::optional<std::string> shutdownRate;
  std::optional<std::string> satisfaction;

  static Fields fields() {
    return {
        PL_FIELD(engineerId),      PL_FIELD(engineerName),          PL_FIELD(unfinishedNum),
        PL_FIELD(offTheStocksNum), PL_FIELD(abnormalShutdownNum),   PL_FIELD(noProcessingNum),
        PL_FIELD(hasATimeoutNum),  PL_FIELD(averageProcessingTime), PL_FIELD(shutdownRate),
        PL_FIELD(satisfaction),
    };
  }
};
