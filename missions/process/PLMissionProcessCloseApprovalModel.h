#pragma once
// A progress report with its close approval, as the report read answers it under "closeAproval".
// Only read on the way into a PLMissionActionReportModel; lists keep the values as sent.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLMissionProcessCloseApprovalModel final
    : public PLModel<PLMissionProcessCloseApprovalModel> {
 public:
  std::optional<std::string> approvalNote;
  std::optional<std::string> approvalStatus;
  std::optional<std::string> closeReasonVal;
  std::optional<std::string> approverName;
  std::optional<std::string> businessLink;
  std::optional<std::string> id;
  std::optional<std::string> imgResourceUrl;
  std::optional<std::string> orderId;
  std::optional<std::string> progressDescrible;
  std::optional<std::string> voiceUrl;
  std::optional<std::string> orderTitle;
  os::Value repairList;  // photos before the repair
  os::Value voiceList;
  os::Value imgUrlList;                      // photos during the repair
  std::optional<std::string> signedFileUrl;  // empty when the customer did not sign
  std::optional<std::string> timeOutRemark;
  std::optional<std::string> progressStatus;  // a JZ code

  static Fields fields() {
    return {
        PL_FIELD(approvalNote),   PL_FIELD(approvalStatus), PL_FIELD(closeReasonVal),
        PL_FIELD(approverName),   PL_FIELD(businessLink),   PL_FIELD(id),
        PL_FIELD(imgResourceUrl), PL_FIELD(orderId),        PL_FIELD(progressDescrible),
        PL_FIELD(voiceUrl),       PL_FIELD(orderTitle),     PL_FIELD(repairList),
        PL_FIELD(voiceList),      PL_FIELD(imgUrlList),     PL_FIELD(signedFileUrl),
        PL_FIELD(timeOutRemark),  PL_FIELD(progressStatus),
    };
  }
};
