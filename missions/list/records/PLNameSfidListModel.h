#pragma once
// One person or organisation of a choosing list: a responsible party, builder, project, stage or
// building of the list filters, or a maintenance leader or copy-to contact of a maintenance
// letter. JSON keys are the field names; a row writes every field it holds back, its tick
// `isSelect` included (false when the JSON had none). Leaders are matched by `id`, the choosing
// screens match contacts by `email`.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLNameSfidListModel final : public PLModel<PLNameSfidListModel> {
 public:
  std::optional<std::string> orgId;
  std::optional<std::string> orgName;
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> productId;  // the project's id as the project lists give it
  std::optional<std::string> stageName;
  std::optional<std::string> stageId;
  std::optional<std::string> buildingName;
  std::optional<std::string> buildingId;
  std::optional<std::string> email;
  std::optional<std::string> name;
  std::optional<std::string> mobile;
  bool isSelect = false;  // ticked in a choosing list
  std::int64_t id = 0;

  static Fields fields() {
    return {
        PL_FIELD(orgId),      PL_FIELD(orgName),   PL_FIELD(projectId), PL_FIELD(projectName),
        PL_FIELD(productId),  PL_FIELD(stageName), PL_FIELD(stageId),   PL_FIELD(buildingName),
        PL_FIELD(buildingId), PL_FIELD(email),     PL_FIELD(name),      PL_FIELD(mobile),
        PL_FIELD(isSelect),   PL_FIELD(id),
    };
  }
};
