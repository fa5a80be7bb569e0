#pragma once
// Body of the project request and of the owner lists: the scope and, in `paraType`, the list or
// section asked for. Unset fields are not sent; never paged.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLHomePockertZServerProjectRequestModel final
    : public PLModel<PLHomePockertZServerProjectRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> areaId;
  std::optional<std::string> companyId;
  std::optional<std::string> projectId;
  std::optional<std::string> engineerId;
  std::optional<std::string> paraType;
  std::optional<std::string> stageId;
  std::optional<std::string> permission;

  static Fields fields() {
    return {PL_FIELD(areaId),   PL_FIELD(companyId), PL_FIELD(projectId), PL_FIELD(engineerId),
            PL_FIELD(paraType), PL_FIELD(stageId),   PL_FIELD(permission)};
  }
};
