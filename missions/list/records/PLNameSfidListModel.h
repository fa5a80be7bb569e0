#pragma once
// An option row of the list filters: a responsible party, builder, project, stage or building,
// read from the option-list replies by the same key names.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLNameSfidListModel final : public PLModel<PLNameSfidListModel> {
 public:
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> orgId;
  std::optional<std::string> orgName;
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> productId;
  std::optional<std::string> stageId;
  std::optional<std::string> stageName;
  std::optional<std::string> buildingId;
  std::optional<std::string> buildingName;
  std::optional<std::string> email;
  std::optional<std::string> mobile;
  bool isSelect = false;

  static Fields fields() {
    return {
        PL_FIELD(id),        PL_FIELD(name),        PL_FIELD(orgId),        PL_FIELD(orgName),
        PL_FIELD(projectId), PL_FIELD(projectName), PL_FIELD(productId),    PL_FIELD(stageId),
        PL_FIELD(stageName), PL_FIELD(buildingId),  PL_FIELD(buildingName), PL_FIELD(email),
        PL_FIELD(mobile),    PL_FIELD(isSelect),
    };
  }
};
