#pragma once
// A row of the complaints table, or its total.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelComplaintModel : public PLModel<PLReportFormExcelComplaintModel> {
 public:
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> abnormalShutdownNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> averageProcessingTime;
  std::optional<std::string> shutdownRate;

  static Fields fields() {
    return {
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(unfinishedNum),
        PL_FIELD(offTheStocksNum),
        PL_FIELD(abnormalShutdownNum),
        PL_FIELD(hasATimeoutNum),
        PL_FIELD(averageProcessingTime),
        PL_FIELD(shutdownRate),
    };
  }
};
