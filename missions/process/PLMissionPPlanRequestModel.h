#pragma once
// One node of the plan-template tree: a repair type, its second-level types, and their processes
// (crafts). A process's repairStagesTime starts as its template hours (extra) and is what the plan
// editor changes. The children (array) are built by the process service, never read from JSON.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionPPlanRequestModel final
    : public PLModel<PLMissionPPlanRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> title;
  std::optional<std::string> key;
  std::optional<std::string> extra;  // a process's template hours
  std::vector<std::shared_ptr<PLMissionPPlanRequestModel>> array;
  std::optional<std::string> repairStagesTime;
  std::optional<std::string> repairFirstsType;
  std::optional<std::string> repairSecondsType;
  std::optional<std::string> repairStages;

  static Fields fields() {
    return {
        PL_FIELD(title),
        PL_FIELD(key),
        PL_FIELD(extra),
        PL_FIELD(array, PLIgnored),
        PL_FIELD(repairStagesTime),
        PL_FIELD(repairFirstsType),
        PL_FIELD(repairSecondsType),
        PL_FIELD(repairStages),
    };
  }
};
