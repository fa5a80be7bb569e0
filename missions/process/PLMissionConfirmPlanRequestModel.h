#pragma once
// The plan page's body naming the mission's problem; the process screen fills it each time it
// opens the plan page.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionConfirmPlanRequestModel final
    : public PLModel<PLMissionConfirmPlanRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> problemId;

  static Fields fields() { return {PL_FIELD(problemId)}; }
};
