#pragma once
// The body that saves a copy recipient of a maintenance letter. Only what is set travels.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionUpdateCopierRequestModel final
    : public PLModel<PLMissionUpdateCopierRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> mobile;
  std::optional<std::string> email;
  std::optional<std::string> companyId;
  std::optional<std::string> projectId;
  std::optional<std::string> type;

  static Fields fields() {
    return {PL_FIELD(name),      PL_FIELD(mobile),    PL_FIELD(email),
            PL_FIELD(companyId), PL_FIELD(projectId), PL_FIELD(type)};
  }
};
