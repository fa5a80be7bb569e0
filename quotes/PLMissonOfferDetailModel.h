#pragma once
// A quote of a mission as the server stores it (the quote detail and the rows of the mission's
// quote list). "id" fills ID; price is text in yuan; offerDetailJson holds the classification
// tree as the quote body sends it. Fields no screen reads are still carried.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "quotes/PLApproveRecordManModel.h"

class PLMissonOfferDetailModel final : public PLModel<PLMissonOfferDetailModel> {
 public:
  std::optional<std::string> orderTaskNo;
  std::optional<std::string> orderId;
  std::optional<std::string> isDeleted;
  std::optional<std::string> ID;  // "id"
  std::optional<std::string> createdTime;
  std::optional<std::string> projectName;
  std::optional<std::string> roomName;
  std::optional<std::string> posProductionName;
  std::optional<std::string> maintenancePartyId;
  std::optional<std::string> materialCost;
  std::optional<std::string> taxRate;
  std::optional<std::string> maintenancePartyName;
  std::optional<std::string> orderTitle;
  std::optional<std::string> roomId;
  std::optional<std::string> problemName;
  std::optional<std::string> createdBy;
  std::optional<std::string> status;  // "1" saved, "2" submitted
  std::optional<std::string> companyId;
  std::optional<std::string> offerNo;
  std::optional<std::string> positionName;
  std::optional<std::string> approveStatus;  // "0" agreed, "1" refused, else in approval
  std::optional<std::string> price;          // yuan, as text
  std::optional<std::string> costType;
  std::optional<std::string> lastModifiedTime;
  std::optional<std::string> offerPeopleName;
  std::optional<std::string> approveCredentials;
  std::optional<std::string> manageRate;
  std::optional<std::string> offerPeople;
  std::optional<std::string> projectId;
  std::vector<std::shared_ptr<PLApproveRecordManModel>> orderOfferApproveRecords;
  std::optional<std::string> lastModifiedBy;
  std::optional<std::string> currentApprovePeople;
  std::optional<std::string> peopleCost;
  std::optional<std::string> offerDetailJson;

  static Fields fields() {
    return {
        PL_FIELD(orderTaskNo),
        PL_FIELD(orderId),
        PL_FIELD(isDeleted),
        PL_FIELD(ID, "id"),
        PL_FIELD(createdTime),
        PL_FIELD(projectName),
        PL_FIELD(roomName),
        PL_FIELD(posProductionName),
        PL_FIELD(maintenancePartyId),
        PL_FIELD(materialCost),
        PL_FIELD(taxRate),
        PL_FIELD(maintenancePartyName),
        PL_FIELD(orderTitle),
        PL_FIELD(roomId),
        PL_FIELD(problemName),
        PL_FIELD(createdBy),
        PL_FIELD(status),
        PL_FIELD(companyId),
        PL_FIELD(offerNo),
        PL_FIELD(positionName),
        PL_FIELD(approveStatus),
        PL_FIELD(price),
        PL_FIELD(costType),
        PL_FIELD(lastModifiedTime),
        PL_FIELD(offerPeopleName),
        PL_FIELD(approveCredentials),
        PL_FIELD(manageRate),
        PL_FIELD(offerPeople),
        PL_FIELD(projectId),
        PL_FIELD(orderOfferApproveRecords),
        PL_FIELD(lastModifiedBy),
        PL_FIELD(currentApprovePeople),
        PL_FIELD(peopleCost),
        PL_FIELD(offerDetailJson),
    };
  }
};
