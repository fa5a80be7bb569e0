#pragma once
// The body of every postponement request: an application, the query of a mission's decision and
// the approver lookup. Fields that are none stay out of the body; approvalMan is shown by the
// form and never set for sending.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUnhandleApprovalRequestModel final
    : public PLModel<PLUnhandleApprovalRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> approverId;
  std::optional<std::string> approverEmail;  // identifies the chosen approver
  std::optional<std::string> approverName;
  std::optional<std::string> sponsor;  // the applicant's accountId
  std::optional<std::string> isNotDealActive;
  std::optional<std::string> imgUrl;  // photo keys joined by ","
  std::optional<std::string> notDealExplain;
  // The chosen reason's text while the form is edited; its code in the copy that is sent.
  std::optional<std::string> notDealReason;
  std::optional<std::string> autoActiveDate;  // "yyyy-MM-dd HH:mm:ss"
  std::optional<std::string> voiceUrl;
  std::optional<std::string> approvalState;
  std::optional<std::string> approvalMan;
  std::optional<std::string> type;  // approver lookup: "0" postponement, "1" abnormal close

  static Fields fields() {
    return {PL_FIELD(orderId),       PL_FIELD(approverId),
            PL_FIELD(approverEmail), PL_FIELD(approverName),
            PL_FIELD(sponsor),       PL_FIELD(isNotDealActive),
            PL_FIELD(imgUrl),        PL_FIELD(notDealExplain),
            PL_FIELD(notDealReason), PL_FIELD(autoActiveDate),
            PL_FIELD(voiceUrl),      PL_FIELD(approvalState),
            PL_FIELD(approvalMan),   PL_FIELD(type)};
  }
};
