/*
 * Holds the request body as optional members and lists them in fields(), which ties each member to
 * its key for the base model. One flat type serves many requests, so a caller fills in what its
 * kind needs and leaves the rest unset. Nothing here checks that a needed member is present.
 */
#pragma once
// The body of creating and editing a mission and of the lookups the forms make while they are
// filled (kinds of PLMissionEditRequest); the property chooser sends its project and room lists
// with it too. Only the properties that are set travel; `ID` travels as "id". The three times
// are milliseconds since 1970.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionEditRequestModel final
    : public PLModel<PLMissionEditRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> ID;  // "id": building of the chooser's room list
  // Being unset differs from being 0: a stored 0 counts as set and travels, so clear the optional
  // to leave a time out.
  std::optional<std::int64_t> convenientManageTime;
  std::optional<std::string> builderId;
  std::optional<std::string> posProductionId;
  std::optional<std::string> projectId;
  std::optional<std::string> taskStatus;
  std::optional<std::string> taskType;
  std::optional<std::string> roomId;
  std::optional<std::int64_t> orderHandleTime;
  std::optional<std::int64_t> replyDeadline;
  std::optional<std::string> sourceType;
  std::optional<std::string> orderId;
  std::optional<std::string> problemId;
  std::optional<std::string> positionId;
  // Separate from orderDescription below, with its own key; filling one does not fill the other.
  // The same holds for phoneNum and contactPhone.
  std::optional<std::string> descriptionStr;
  std::optional<std::string> phoneNum;
  std::optional<std::string> peloEngineerId;
  std::optional<std::string> builderEngineerId;
  std::optional<std::string> maintenancePartyId;
  std::optional<std::string> workerId;
  std::optional<std::string> stageId;
  std::optional<std::string> reportRange;
  std::optional<std::string> roomCstRelationId;
  std::optional<std::string> serviceRequester;
  std::optional<std::string> contactPhone;
  std::optional<std::string> contactName;
  std::optional<std::string> requestSourceTypeId;
  std::optional<std::string> followUpPersonId;
  std::optional<std::string> orderTitle;
  std::optional<std::string> orderDescription;
  std::optional<std::string> responsibilityPartyId;
  std::optional<std::string> imgJsonStr;
  std::optional<std::string> warrantyPeriod;
  std::optional<std::string> companyCode;
  std::optional<std::string> companyId;
  std::optional<std::string> isCommonality;
  std::optional<std::string> isMaintain;
  // roomListRequest puts the building in ID, not here, so setting this member does not choose the
  // building of that request.
  std::optional<std::string> buildingId;
  std::optional<std::string> unitId;
  // roomListRequest leaves this unset for floor 0 and otherwise writes the number as decimal text.
  std::optional<std::string> floors;
  std::optional<std::string> type;
  std::optional<std::string> permission;
  std::optional<std::string> repairId;

  // A new member needs an entry here as well as its declaration, or the mapping does not know it.
  // Entries without a second argument go by the member's own name, so renaming a member, even to
  // mend odd spelling such as peloEngineerId, also changes its key. ID gives its key explicitly
  // because the two differ in case.
  static Fields fields() {
    return {
        PL_FIELD(ID, "id"),
        PL_FIELD(convenientManageTime),
        PL_FIELD(builderId),
        PL_FIELD(posProductionId),
        PL_FIELD(projectId),
        PL_FIELD(taskStatus),
        PL_FIELD(taskType),
        PL_FIELD(roomId),
        PL_FIELD(orderHandleTime),
        PL_FIELD(replyDeadline),
        PL_FIELD(sourceType),
        PL_FIELD(orderId),
        PL_FIELD(problemId),
        PL_FIELD(positionId),
        PL_FIELD(descriptionStr),
        PL_FIELD(phoneNum),
        PL_FIELD(peloEngineerId),
        PL_FIELD(builderEngineerId),
        PL_FIELD(maintenancePartyId),
        PL_FIELD(workerId),
        PL_FIELD(stageId),
        PL_FIELD(reportRange),
        PL_FIELD(roomCstRelationId),
        PL_FIELD(serviceRequester),
        PL_FIELD(contactPhone),
        PL_FIELD(contactName),
        PL_FIELD(requestSourceTypeId),
        PL_FIELD(followUpPersonId),
        PL_FIELD(orderTitle),
        PL_FIELD(orderDescription),
        PL_FIELD(responsibilityPartyId),
        PL_FIELD(imgJsonStr),
        PL_FIELD(warrantyPeriod),
        PL_FIELD(companyCode),
        PL_FIELD(companyId),
        PL_FIELD(isCommonality),
        PL_FIELD(isMaintain),
        PL_FIELD(buildingId),
        PL_FIELD(unitId),
        PL_FIELD(floors),
        PL_FIELD(type),
        PL_FIELD(permission),
        PL_FIELD(repairId),
    };
  }
};
