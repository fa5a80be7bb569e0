#pragma once
// Body of the owner statistics request: which statistic (`dimName`) for which scope. Every field
// starts unset and an unset field is not sent; an empty text is sent as "". Never paged.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLHomePockertZServerOwnerSurveyRequestModel final
    : public PLModel<PLHomePockertZServerOwnerSurveyRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> dimName;
  std::optional<std::string> companyId;
  std::optional<std::string> areaId;
  std::optional<std::string> stageId;
  std::optional<std::string> projectId;
  std::optional<std::string> engineerId;
  std::optional<std::string> province;
  std::optional<std::string> permission;

  static Fields fields() {
    return {PL_FIELD(dimName),   PL_FIELD(companyId),  PL_FIELD(areaId),   PL_FIELD(stageId),
            PL_FIELD(projectId), PL_FIELD(engineerId), PL_FIELD(province), PL_FIELD(permission)};
  }
};
