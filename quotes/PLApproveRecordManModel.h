#pragma once
// One node of a stored quote's approval record, with its decision: approveStatus "0" agreed,
// "1" disagreed, "2" in progress, anything else not started.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLApproveRecordManModel final : public PLModel<PLApproveRecordManModel> {
 public:
  std::optional<std::string> nodeName;
  std::optional<std::string> approveTime;
  std::optional<std::string> approveRoleName;
  std::optional<std::string> approvePeopleName;
  std::optional<std::string> approvePeople;
  std::optional<std::string> approveStatus;
  // Object-storage key of the handwritten signature.
  std::optional<std::string> signPath;
  std::optional<std::string> remark;
  std::optional<std::string> approveOrder;
  std::optional<std::string> approveRole;

  static Fields fields() {
    return {PL_FIELD(nodeName),          PL_FIELD(approveTime),   PL_FIELD(approveRoleName),
            PL_FIELD(approvePeopleName), PL_FIELD(approvePeople), PL_FIELD(approveStatus),
            PL_FIELD(signPath),          PL_FIELD(remark),        PL_FIELD(approveOrder),
            PL_FIELD(approveRole)};
  }
};
