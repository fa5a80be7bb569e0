#pragma once
// One approver that a flow node offers; as the body of the flow query only projectId is set.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLApprovePeopleNameModel final
    : public PLModel<PLApprovePeopleNameModel, PLRequestRootModel> {
 public:
  std::optional<std::string> name;
  // Becomes the node's approvePeople when chosen.
  std::optional<std::string> accountId;
  std::optional<std::string> projectId;

  static Fields fields() { return {PL_FIELD(name), PL_FIELD(accountId), PL_FIELD(projectId)}; }
};
