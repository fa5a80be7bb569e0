#pragma once
// The body of the repair party's worker list (builderId, projectId) and of a new worker
// (builderId, engineerName, engineerPhone, projectIds, companyId).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionAddNewWorkerRequestModel final
    : public PLModel<PLMissionAddNewWorkerRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::int64_t> builderId;
  std::optional<std::string> posProductionIds;
  std::optional<std::string> engineerName;
  std::optional<std::string> engineerPhone;
  std::optional<std::string> projectIds;
  std::optional<std::int64_t> projectId;
  std::optional<std::string> companyId;

  static Fields fields() {
    return {
        PL_FIELD(builderId),     PL_FIELD(posProductionIds), PL_FIELD(engineerName),
        PL_FIELD(engineerPhone), PL_FIELD(projectIds),       PL_FIELD(projectId),
        PL_FIELD(companyId),
    };
  }
};
