/*
 * Turns a filter dictionary into request fields: old values are cleared, a value that is no
 * dictionary ends the work there, and otherwise the texts that are present are copied. The chart
 * and table writers share the time range step and differ in the other keys they read.
 */
#include "workbench/report_forms/PLReportFormRequestModel.h"

namespace {

// The text of a filter entry (a number reads as its decimal text); nothing when absent or of
// another shape.
std::optional<std::string> textOf(const os::Value& dictionary, const char* key) {
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return std::nullopt;
  std::string text;
  if (!pl_mapping::readText(text, *found)) return std::nullopt;
  return text;
}

}  // namespace

void PLReportFormRequestModel::writeTimeRange(const os::Value& siftDic) {
  startTime.reset();
  endTime.reset();
  condition.reset();
  if (!siftDic.is_object()) return;
  const auto start = textOf(siftDic, "startTime");
  // An empty start text counts as no custom range, so the preset is used and an `endTime` in the
  // filter is ignored.
  if (start && !start->empty()) {
    startTime = start;
    endTime = textOf(siftDic, "endTime");
  } else {
    condition = textOf(siftDic, "condition");
  }
}

void PLReportFormRequestModel::writeChartFilter(const os::Value& siftDic) {
  writeTimeRange(siftDic);
  area.reset();
  type.reset();
  if (!siftDic.is_object()) return;
  area = textOf(siftDic, "id");
  type = textOf(siftDic, "cityType");
}

void PLReportFormRequestModel::writeTableFilter(const os::Value& siftDic) {
  writeTimeRange(siftDic);
  city.reset();
  type.reset();
  projectIds.reset();
  if (!siftDic.is_object()) return;
  city = textOf(siftDic, "city");
  type = textOf(siftDic, "type");
  const auto project = siftDic.find("project");
  if (project == siftDic.end() || !project->is_array() || project->empty()) return;
  std::string ids;
  bool first = true;
  for (const auto& entry : *project) {
    // Entries "12" and "15" give "12,15". The comma depends on position, so an entry without a
    // usable id still keeps its slot.
    if (!first) ids += ",";
    first = false;
    if (entry.is_object()) ids += textOf(entry, "id").value_or("");
  }
  projectIds = std::move(ids);
}
