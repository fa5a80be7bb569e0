/*
 * Holds one complaints record as optional text and hands the model base a table that ties reply
 * keys to members. The processing time and shutdown rate are kept as they arrived and rounded on
 * reading, so a getter and its stored member can differ.
 */
#pragma once
// A row of the complaints table, or its total.
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormWholeNumber.h"

class PLReportFormExcelComplaintModel : public PLModel<PLReportFormExcelComplaintModel> {
 public:
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> abnormalShutdownNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> storedAverageProcessingTime;
  std::optional<std::string> storedShutdownRate;

  static Fields fields() {
    // The last two keys are spelled out because their members carry a `stored` prefix that the
    // keys lack.
    return {
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(unfinishedNum),
        PL_FIELD(offTheStocksNum),
        PL_FIELD(abnormalShutdownNum),
        PL_FIELD(hasATimeoutNum),
        PLField<Self>("averageProcessingTime", &Self::storedAverageProcessingTime),
        PLField<Self>("shutdownRate", &Self::storedShutdownRate),
    };
  }

  // The whole-number readings of the fields kept as `stored...` (the text as it came).
  std::optional<std::string> averageProcessingTime() const {
    // A stored "12.5" reads "13"; with nothing stored the reading is absent, not "0".
    return PLReportFormWholeNumber(storedAverageProcessingTime);
  }
  void setAverageProcessingTime(std::optional<std::string> text) {
    storedAverageProcessingTime = std::move(text);
  }
  std::optional<std::string> shutdownRate() const {
    return PLReportFormWholeNumber(storedShutdownRate);
  }
  void setShutdownRate(std::optional<std::string> text) { storedShutdownRate = std::move(text); }
};
