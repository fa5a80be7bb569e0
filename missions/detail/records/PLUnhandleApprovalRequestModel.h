#pragma once
// The body of a postponement application and of the approver lookup. For now the fields the
// application form and its request read.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUnhandleApprovalRequestModel final
    : public PLModel<PLUnhandleApprovalRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> type;           // "1" for the approver lookup
  std::optional<std::string> notDealReason;  // the chosen reason's text
  std::optional<std::string> approvalMan;    // the chosen approver's name

  static Fields fields() {
    return {PL_FIELD(orderId), PL_FIELD(type), PL_FIELD(notDealReason), PL_FIELD(approvalMan)};
  }
};
