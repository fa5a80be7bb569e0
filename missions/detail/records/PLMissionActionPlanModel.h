#pragma once
// A repair plan of a mission; its stages are plans too (maintainDescrible), each with its text
// and hours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLMissionActionPlanModel final : public PLModel<PLMissionActionPlanModel> {
 public:
  std::optional<std::string> maintainDate;  // a stamp as received; the detail service formats it
  std::optional<std::vector<std::shared_ptr<PLMissionActionPlanModel>>> maintainDescrible;
  std::optional<std::string> schemeDescription;
  std::optional<std::string> createdTime;
  std::optional<std::string> repairStagesStr;
  std::optional<std::string> repairStagesTime;

  static Fields fields() {
    return {PL_FIELD(maintainDate), PL_FIELD(maintainDescrible), PL_FIELD(schemeDescription),
            PL_FIELD(createdTime),  PL_FIELD(repairStagesStr),   PL_FIELD(repairStagesTime)};
  }
};
