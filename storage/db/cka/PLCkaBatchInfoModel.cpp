/*
 * Turns the stored codes of a batch and its systems into display labels and stage numbers. Batch
 * status codes are looked up in one table that supplies both label and stage, while a system's
 * stage is decided by the batch status first and its own check status second. The functions read
 * only their arguments and constants, so they can be called in any order.
 */
#include "storage/db/cka/PLCkaBatchInfoModel.h"

#include "platform/os/Format.h"

namespace {

struct StatusRow {
  const char* code;
  const char* text;
  std::int64_t step;
};

// The label does not determine the stage: the last two codes share a text but have steps 3 and 4.
constexpr StatusRow kStatuses[] = {
    {"CBZT01", "初验", 1}, {"CBZT02", "复验", 2}, {"CBZT03", "初验", 1},
    {"CBZT04", "初验", 1}, {"CBZT05", "备忘", 3}, {"CBZT06", "备忘", 4},
};

// The result points into the static table, so it stays valid; it is null for a missing or unknown
// code, which callers must test.
const StatusRow* statusRow(const std::optional<std::string>& status) {
  if (!status) return nullptr;
  for (const auto& row : kStatuses) {
    if (*status == row.code) return &row;
  }
  return nullptr;
}

// The format needs exactly one %@ for a C string. Any set flag other than "0", even an empty one,
// reads as included.
std::string scopeLine(const char* format, const std::optional<std::string>& flag) {
  if (!flag) return "";
  return os::format(format, *flag == "0" ? "不包含" : "包含");
}

// A missing status compares unequal to every literal, so it needs no separate check.
bool isInitialCheck(const std::optional<std::string>& batchStatus) {
  return batchStatus == "CBZT03" || batchStatus == "CBZT04";
}

// With "CBZT02", check statuses 5 and 11 give true, but 7 gives false and falls through to the
// memo stages.
bool isReCheck(std::int64_t checkStatus, const std::optional<std::string>& batchStatus) {
  return batchStatus == "CBZT02" && (checkStatus < 6 || checkStatus == 11);
}

}  // namespace

std::string PLCkaBatchInfoModel::problemStatus(const std::optional<std::string>& status) {
  const auto* row = statusRow(status);
  return row ? row->text : "更新中";
}

std::int64_t PLCkaBatchInfoModel::problemStep(const std::optional<std::string>& status) {
  const auto* row = statusRow(status);
  return row ? row->step : 0;
}

std::string PLCkaBatchInfoModel::problemK2Status(const std::optional<std::string>& k2Status) {
  if (k2Status == "0") return "未提交";
  if (k2Status == "1") return "审批中";
  if (k2Status == "2") return "已通过";
  return "更新中";
}

std::string PLCkaBatchInfoModel::contain_barn_remark(const std::optional<std::string>& flag) {
  return scopeLine("本批次查验范围%@地库\n", flag);
}

std::string PLCkaBatchInfoModel::contain_water_pump_room_remark(
    const std::optional<std::string>& flag) {
  return scopeLine("本批次查验范围%@二次加压水泵房\n", flag);
}

std::string PLCkaBatchInfoModel::contain_fire_pump_room_remark(
    const std::optional<std::string>& flag) {
  return scopeLine("本批次查验范围%@消防水泵房\n", flag);
}

std::string PLCkaBatchInfoModel::contain_substation_remark(const std::optional<std::string>& flag) {
  return scopeLine("本批次查验范围%@自维变电所\n", flag);
}

std::string PLCkaBatchInfoModel::contain_height_water_box_remark(
    const std::optional<std::string>& flag) {
  return scopeLine("本批次查验范围%@高位水箱房\n", flag);
}

std::string PLCkaBatchSysModel::stepTitle(std::int64_t checkStatus,
                                          const std::optional<std::string>& batchStatus) {
  if (isInitialCheck(batchStatus)) return "初验";
  if (isReCheck(checkStatus, batchStatus)) return "复验";
  if (checkStatus >= 6 && checkStatus <= 8) return "备忘确认";
  if (checkStatus == 9) return "备忘销项";
  return "初验";
}

std::int64_t PLCkaBatchSysModel::stepNum(std::int64_t checkStatus,
                                         const std::optional<std::string>& batchStatus) {
  // Same order of tests as in stepTitle; change both together so that title and number agree.
  if (isInitialCheck(batchStatus)) return 1;
  if (isReCheck(checkStatus, batchStatus)) return 2;
  return checkStatus == 9 ? 4 : 3;
}
