#include "missions/process/PLMissionProcessRequestModel.h"

namespace {

constexpr const char* kAbnormalClose = "非正常关闭";

// One table for both directions. JZ14 is only ever sent (reading falls back to the abnormal close
// anyway); JZ16 is only ever read (no screen offers a failed acceptance).
struct ProgressState {
  const char* code;
  const char* text;
  bool sent;
  bool read;
};

constexpr ProgressState kStates[] = {
    {"JZ11", "备货中", true, true},     {"JZ12", "实施中", true, true},
    {"JZ13", "已完成", true, true},     {"JZ14", kAbnormalClose, true, false},
    {"JZ15", "维修完成", true, true},   {"JZ16", "验收不通过", false, true},
    {"JZ17", "工长已验收", true, true}, {"JZ18", "验收通过", true, true},
};

}  // namespace

std::string PLMissionProcessRequestModel::progressStatusCode(const std::string& text) {
  for (const auto& state : kStates)
    if (state.sent && text == state.text) return state.code;
  return text;
}

std::string PLMissionProcessRequestModel::progressStatusText(
    const std::optional<std::string>& code) {
  if (code)
    for (const auto& state : kStates)
      if (state.read && *code == state.code) return state.text;
  return kAbnormalClose;
}
