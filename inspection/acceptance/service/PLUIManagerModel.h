#pragma once
// One project-manager entry of the signed-in user, and the (empty) body of the query that lists
// them. The batch detail reads the entries kept in the user's `permissionArray` to tell the user's
// identity in a project.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUIManagerModel final : public PLModel<PLUIManagerModel, PLRequestRootModel> {
 public:
  std::optional<std::string> project_id;  // the project the user manages
  std::optional<std::string> ID;          // the manager record
  std::optional<std::string> type;        // the kind of record

  static Fields fields() { return {PL_FIELD(project_id), PL_FIELD(ID, "id"), PL_FIELD(type)}; }
};
