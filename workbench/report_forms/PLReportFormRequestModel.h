#pragma once
// The body of the report-form queries. Every field is text; a field left unset is not sent.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLReportFormRequestModel : public PLModel<PLReportFormRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> status;      // business line: "1" delivery ... "6" supplier
  std::optional<std::string> city;        // chosen city or company (tables)
  std::optional<std::string> projectIds;  // chosen projects joined by "," (tables)
  std::optional<std::string> startTime;   // custom range, "yyyy-MM-dd"
  std::optional<std::string> endTime;
  std::optional<std::string> timeQuantum;
  std::optional<std::string> code;       // region code (region list)
  std::optional<std::string> type;       // level of the chosen city or company
  std::optional<std::string> area;       // chosen city or company (charts)
  std::optional<std::string> condition;  // preset range: "0" none, "1" week ... "4" year

  static Fields fields() {
    return {
        PL_FIELD(status),  PL_FIELD(city),        PL_FIELD(projectIds), PL_FIELD(startTime),
        PL_FIELD(endTime), PL_FIELD(timeQuantum), PL_FIELD(code),       PL_FIELD(type),
        PL_FIELD(area),    PL_FIELD(condition),
    };
  }
};
