#pragma once
// A progress report of a mission. The image lists arrive as objects with "imgUrl" and the detail
// service turns each into the list of its paths.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLMissionActionReportModel final : public PLModel<PLMissionActionReportModel> {
 public:
  std::optional<std::string> progressDescrible;
  std::optional<std::string> isNeedApproval;
  std::optional<std::string> approvalStatus;
  os::Value voice;
  std::optional<std::string> approvalNote;
  std::optional<std::string> approvalDate;
  std::optional<std::string> isSigned;  // "0" paper, "1" electronic, else unsigned
  std::optional<std::string> implementDateStr;
  std::optional<std::string> implementDate;  // seconds or milliseconds as text
  std::optional<std::string> timeoutRemark;
  os::Value signedResourceId;
  std::optional<std::string> progressStatus;  // "实施中", "备货中", "维修完成", "已完成", ...
  std::optional<std::string> progressReportId;
  std::optional<std::string> orderTitle;
  std::optional<std::string> closeReasonVal;
  std::optional<std::string> isUpdate;
  std::optional<std::string> acceptPeopleName;
  std::optional<std::string> approvalName;
  os::Value maintainBeforeUrlList;
  os::Value beforeMaintenanceList;  // collected on the device, never sent
  os::Value maintenanceList;
  os::Value proofList;
  std::optional<std::string> taskID;  // set on the device
  std::optional<std::string> id;
  std::optional<std::string> couldUpdateCustomerInfo;
  std::optional<std::string> createdByName;

  static Fields fields() {
    return {
        PL_FIELD(progressDescrible),
        PL_FIELD(isNeedApproval),
        PL_FIELD(approvalStatus),
        PL_FIELD(voice),
        PL_FIELD(approvalNote),
        PL_FIELD(approvalDate),
        PL_FIELD(isSigned),
        PL_FIELD(implementDateStr),
        PL_FIELD(implementDate),
        PL_FIELD(timeoutRemark),
        PL_FIELD(signedResourceId),
        PL_FIELD(progressStatus),
        PL_FIELD(progressReportId),
        PL_FIELD(orderTitle),
        PL_FIELD(closeReasonVal),
        PL_FIELD(isUpdate),
        PL_FIELD(acceptPeopleName),
        PL_FIELD(approvalName),
        PL_FIELD(maintainBeforeUrlList),
        PL_FIELD(beforeMaintenanceList),
        PL_FIELD(maintenanceList),
        PL_FIELD(proofList),
        PL_FIELD(taskID),
        PL_FIELD(id),
        PL_FIELD(couldUpdateCustomerInfo),
        PL_FIELD(createdByName),
    };
  }
};
