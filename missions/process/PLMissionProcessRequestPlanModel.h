#pragma once
// The body of the plan-template look-up: the mission's project (and problem).
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionProcessRequestPlanModel final
    : public PLModel<PLMissionProcessRequestPlanModel, PLRequestRootModel> {
 public:
  std::optional<std::string> problemId;
  std::optional<std::string> projectId;

  static Fields fields() {
    return {
        PL_FIELD(problemId),
        PL_FIELD(projectId),
    };
  }
};
