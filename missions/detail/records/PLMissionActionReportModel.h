#pragma once
// A progress report of a mission. The image lists arrive as objects with "imgUrl" and the detail
// service turns each into the list of its paths.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLMissionActionReportModel final : public PLModel<PLMissionActionReportModel> {
 public:
  std::optional<std::string> progressReportId;
  std::optional<std::string> progressDescrible;
  std::optional<std::string> progressStatus;  // "实施中", "备货中", "维修完成", "已完成", ...
  std::optional<std::string> implementDate;  // milliseconds as text
  std::optional<std::string> implementDateStr;
  std::optional<std::string> isSigned;
  std::optional<std::string> acceptPeopleName;
  std::optional<std::string> createdByName;
  std::optional<std::string> couldUpdateCustomerInfo;
  os::Value maintenanceList;
  os::Value maintainBeforeUrlList;
  os::Value proofList;
  os::Value signedResourceId;
  std::optional<std::string> taskID;
  os::Value beforeMaintenanceList;
  std::optional<std::string> orderTitle;

  static Fields fields() {
    return {
        PL_FIELD(progressReportId),        PL_FIELD(progressDescrible),
        PL_FIELD(progressStatus),          PL_FIELD(implementDate),
        PL_FIELD(implementDateStr),        PL_FIELD(isSigned),
        PL_FIELD(acceptPeopleName),        PL_FIELD(createdByName),
        PL_FIELD(couldUpdateCustomerInfo), PL_FIELD(maintenanceList),
        PL_FIELD(maintainBeforeUrlList),   PL_FIELD(proofList),
        PL_FIELD(signedResourceId),        PL_FIELD(taskID),
        PL_FIELD(beforeMaintenanceList),   PL_FIELD(orderTitle),
    };
  }
};
