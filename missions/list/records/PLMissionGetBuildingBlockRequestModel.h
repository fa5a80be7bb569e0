#pragma once
// The parameters of the property chooser's building-list and unit/floor requests (not paged).
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionGetBuildingBlockRequestModel final
    : public PLModel<PLMissionGetBuildingBlockRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> buildingId;
  std::optional<std::string> stageIds;
  std::optional<std::string> type;  // "stage" or "building"
  std::optional<std::string> companyId;

  static Fields fields() {
    return {
        PL_FIELD(buildingId),
        PL_FIELD(stageIds),
        PL_FIELD(type),
        PL_FIELD(companyId),
    };
  }
};
