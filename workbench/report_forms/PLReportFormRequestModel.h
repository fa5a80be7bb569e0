#pragma once
// The body of the report-form queries. Every field is text; a field left unset is not sent.
//
// The report views fill it from their filter dictionary (text keys: "id", "cityType" for the
// charts; "city", "type" and "project", an array of {"name", "id"}, for the tables; "startTime",
// "endTime" and "condition" for both). A custom range ("startTime" not empty) sends both dates
// and no `condition`; otherwise the preset `condition` goes without dates.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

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

  // The chart kinds' filter: `area` and `type` from "id" and "cityType", then the time range.
  // Clears those fields first, so a body kept between loads carries nothing of the last filter.
  // A value that is not a dictionary writes nothing.
  void writeChartFilter(const os::Value& siftDic);
  // The table kinds' filter: `city` and `type` from "city" and "type", the time range, and
  // `projectIds`, the "id" of each "project" entry joined by "," (none for no entries). Clears
  // those fields first, as writeChartFilter does.
  void writeTableFilter(const os::Value& siftDic);

 private:
  void writeTimeRange(const os::Value& siftDic);
};
