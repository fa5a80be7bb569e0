#pragma once
// The one body of every online rectification, recheck, dispatch, transfer and settlement-quote
// call. Each caller fills only the fields its call needs; an unset field stays out of the body, so
// a call carries exactly what its caller filled. The paging fields of the base travel in the
// path's query, never in the body.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class PLOnlineCommonRequestModel final
    : public PLModel<PLOnlineCommonRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> appAccount;
  std::optional<std::string> regionCode;
  // The role code the caller acts under ("AP01", "AP02", "AP07" or the whole role string).
  std::optional<std::string> permission;
  std::optional<std::string> companyId;
  std::optional<std::string> posProductionIds;  // part ids joined by ","
  std::optional<std::string> accountId;
  std::optional<std::string> name;       // batch-list search of the data batches
  std::optional<std::string> batchName;  // batch-list search of the house-inspection batches
  std::optional<std::int64_t> batchId;
  std::optional<std::string> status;
  std::optional<std::int64_t> problemId;
  os::Value engineerList;  // array; null while unset
  // Problem ids joined by ","; empty or unset means every problem of the filter (types 2 and 3).
  std::optional<std::string> problemIds;
  std::optional<std::string> recheckEngineerIds;  // one per problem, in the order of problemIds
  std::optional<std::string> remarks;
  std::optional<std::string> imageUrls;  // object-storage keys joined by ","
  std::optional<std::string> reinspectionRemark;
  std::optional<std::int64_t> recheckResult;  // 11 passed, 12 not passed
  std::optional<std::string> floors;
  std::optional<std::string> responsibilityPartyIds;
  std::optional<std::string> floorNos;
  std::optional<std::string> maintenancePartyIds;
  std::optional<std::int64_t> menuId;
  // Building ids joined by ","; whether it is filled decides the path of type 9.
  std::optional<std::string> buildingIds;
  std::optional<std::string> exceptId;  // problems left out of a select-all, joined by ","
  std::optional<std::int64_t> buildingId;
  std::optional<std::string> unit;
  std::optional<std::int64_t> posProductionId;
  std::optional<std::string> responsibilityPartyId;
  // Per-building entries of a batch rectification: {"batchId", "buildingId", "recheckEngineerId"}.
  os::Value problemList;  // array; null while unset
  std::optional<std::string> jurisdiction;
  std::optional<std::int64_t> orderId;  // a transfer's problem, or a quote call's quote
  std::optional<std::int64_t> id;       // the transfer record of a transfer decision
  std::optional<std::int64_t> handoverId;
  std::optional<std::int64_t> approverId;
  std::optional<std::int64_t> dispatchStatus;
  std::optional<std::string> approverText;
  std::optional<std::string> idStrs;  // problem ids of a dispatch joined by ","
  std::optional<std::string> repairEngineerId;
  std::optional<std::string> unitName;
  std::optional<std::string> floorNo;
  std::optional<std::string> roomNums;  // room numbers joined by ","

  static Fields fields() {
    return {
        PL_FIELD(appAccount),
        PL_FIELD(regionCode),
        PL_FIELD(permission),
        PL_FIELD(companyId),
        PL_FIELD(posProductionIds),
        PL_FIELD(accountId),
        PL_FIELD(name),
        PL_FIELD(batchName),
        PL_FIELD(batchId),
        PL_FIELD(status),
        PL_FIELD(problemId),
        PL_FIELD(engineerList),
        PL_FIELD(problemIds),
        PL_FIELD(recheckEngineerIds),
        PL_FIELD(remarks),
        PL_FIELD(imageUrls),
        PL_FIELD(reinspectionRemark),
        PL_FIELD(recheckResult),
        PL_FIELD(floors),
        PL_FIELD(responsibilityPartyIds),
        PL_FIELD(floorNos),
        PL_FIELD(maintenancePartyIds),
        PL_FIELD(menuId),
        PL_FIELD(buildingIds),
        PL_FIELD(exceptId),
        PL_FIELD(buildingId),
        PL_FIELD(unit),
        PL_FIELD(posProductionId),
        PL_FIELD(responsibilityPartyId),
        PL_FIELD(problemList),
        PL_FIELD(jurisdiction),
        PL_FIELD(orderId),
        PL_FIELD(id),
        PL_FIELD(handoverId),
        PL_FIELD(approverId),
        PL_FIELD(dispatchStatus),
        PL_FIELD(approverText),
        PL_FIELD(idStrs),
        PL_FIELD(repairEngineerId),
        PL_FIELD(unitName),
        PL_FIELD(floorNo),
        PL_FIELD(roomNums),
    };
  }
};
