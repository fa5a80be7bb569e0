#pragma once
// The body of an income-change application for a grabbed order; the application screen fills
// every field.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLIncomVaryApproveRequestModel final
    : public PLModel<PLIncomVaryApproveRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> approverEmail;
  std::optional<std::string> approverName;
  std::optional<std::string> sponsor;  // the applicant's account id
  std::optional<std::string> notDealReason;
  std::optional<std::string> imgUrl;     // photo object keys, comma-joined
  std::optional<std::string> adAccount;  // the approver's e-mail before the at sign

  static Fields fields() {
    return {PL_FIELD(orderId),  PL_FIELD(approverEmail), PL_FIELD(approverName),
            PL_FIELD(sponsor),  PL_FIELD(notDealReason), PL_FIELD(imgUrl),
            PL_FIELD(adAccount)};
  }
};
