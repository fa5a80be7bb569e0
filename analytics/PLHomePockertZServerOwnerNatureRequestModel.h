#pragma once
// Body of the property overview request: the scope only. Unset fields are not sent; never paged.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLHomePockertZServerOwnerNatureRequestModel final
    : public PLModel<PLHomePockertZServerOwnerNatureRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> areaId;
  std::optional<std::string> companyId;
  std::optional<std::string> stageId;
  std::optional<std::string> projectId;
  std::optional<std::string> engineerId;
  std::optional<std::string> permission;

  static Fields fields() {
    return {PL_FIELD(areaId),    PL_FIELD(companyId),  PL_FIELD(stageId),
            PL_FIELD(projectId), PL_FIELD(engineerId), PL_FIELD(permission)};
  }
};
