#pragma once
// An approver's decision on a quote: approveStatus "0" agree, "1" disagree.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOfferApproveModel final : public PLModel<PLOfferApproveModel, PLRequestRootModel> {
 public:
  std::optional<std::string> offerId;
  std::optional<std::string> approveStatus;
  std::optional<std::string> smsCode;
  // Object-storage key of the uploaded signature.
  std::optional<std::string> signPath;
  std::optional<std::string> remark;

  static Fields fields() {
    return {PL_FIELD(offerId), PL_FIELD(approveStatus), PL_FIELD(smsCode), PL_FIELD(signPath),
            PL_FIELD(remark)};
  }
};
