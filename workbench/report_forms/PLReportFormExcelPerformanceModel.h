/*
 * Holds one performance record as optional text, filled through the key table in `fields`.
 * Processing time, shutdown rate and satisfaction are stored as they arrived and turned into whole
 * numbers by their getters. Satisfaction goes one step further and shows a dash in place of zero.
 */
#pragma once
// A row of the performance table (one engineer), or its total.
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLRootModel.h"
#include "workbench/report_forms/PLReportFormWholeNumber.h"

class PLReportFormExcelPerformanceModel : public PLModel<PLReportFormExcelPerformanceModel> {
 public:
  std::optional<std::string> engineerId;
  std::optional<std::string> engineerName;
  std::optional<std::string> unfinishedNum;
  std::optional<std::string> offTheStocksNum;
  std::optional<std::string> abnormalShutdownNum;
  std::optional<std::string> noProcessingNum;
  std::optional<std::string> hasATimeoutNum;
  std::optional<std::string> storedAverageProcessingTime;
  std::optional<std::string> storedShutdownRate;
  std::optional<std::string> storedSatisfaction;

  static Fields fields() {
    // The last three keys differ from their member names, so they are written out; renaming such a
    // member leaves the reply key untouched.
    return {
        PL_FIELD(engineerId),
        PL_FIELD(engineerName),
        PL_FIELD(unfinishedNum),
        PL_FIELD(offTheStocksNum),
        PL_FIELD(abnormalShutdownNum),
        PL_FIELD(noProcessingNum),
        PL_FIELD(hasATimeoutNum),
        PLField<Self>("averageProcessingTime", &Self::storedAverageProcessingTime),
        PLField<Self>("shutdownRate", &Self::storedShutdownRate),
        PLField<Self>("satisfaction", &Self::storedSatisfaction),
    };
  }

  // The whole-number readings of the fields kept as `stored...` (the text as it came).
  std::optional<std::string> averageProcessingTime() const {
    return PLReportFormWholeNumber(storedAverageProcessingTime);
  }
  void setAverageProcessingTime(std::optional<std::string> text) {
    storedAverageProcessingTime = std::move(text);
  }
  std::optional<std::string> shutdownRate() const {
    return PLReportFormWholeNumber(storedShutdownRate);
  }
  void setShutdownRate(std::optional<std::string> text) { storedShutdownRate = std::move(text); }
  // The whole-number reading, "-" where it reads 0; absent stays absent.
  std::optional<std::string> satisfaction() const {
    auto reading = PLReportFormWholeNumber(storedSatisfaction);
    // The test comes after rounding, so a stored "0.4" also gives "-", while "0.5" gives "1". An
    // absent reading is not equal to "0" and falls through to the return below.
    if (reading == "0") return std::string("-");
    return reading;
  }
  void setSatisfaction(std::optional<std::string> text) { storedSatisfaction = std::move(text); }
};
