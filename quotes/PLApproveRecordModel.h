#pragma once
// One node of a project's approval flow as the server configures it; the nodes chosen for a quote
// travel back inside its body, every field included.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "quotes/PLApprovePeopleNameModel.h"

class PLApproveRecordModel final : public PLModel<PLApproveRecordModel> {
 public:
  std::optional<std::string> approveRoleName;
  std::optional<std::string> approvePeopleName;
  // Account id of the chosen approver; empty until chosen.
  std::optional<std::string> approvePeople;
  // Position in the flow as configured on the server.
  std::optional<std::string> orderBy;
  // Position in this quote's flow.
  std::optional<std::string> approveOrder;
  std::optional<std::string> nodeName;
  std::optional<std::string> approveRole;
  // Bounds of the amounts the node serves; "0" means no bound.
  std::optional<std::string> amountMax;
  std::optional<std::string> amountMin;
  std::optional<std::vector<std::shared_ptr<PLApprovePeopleNameModel>>> approvePeopleNameList;

  static Fields fields() {
    return {PL_FIELD(approveRoleName), PL_FIELD(approvePeopleName),
            PL_FIELD(approvePeople),   PL_FIELD(orderBy),
            PL_FIELD(approveOrder),    PL_FIELD(nodeName),
            PL_FIELD(approveRole),     PL_FIELD(amountMax),
            PL_FIELD(amountMin),       PL_FIELD(approvePeopleNameList)};
  }
};
