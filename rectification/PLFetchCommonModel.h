#pragma once
// One row of the online rectification lists: a batch, a problem, a recheck list, a history step
// or the batch of an inspection report. Every field reads the JSON key of its own name; a missing
// key leaves it empty (nil text, 0, NO). Only selectState is the device's own.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLFetchCommonModel final : public PLModel<PLFetchCommonModel> {
 public:
  // Ticked in a multi-select problem list.
  bool selectState = false;
  std::optional<std::string> batchName;
  std::int64_t isOnline = 0;
  std::int64_t stageId = 0;
  std::optional<std::string> stageName;
  // Inspection kind of the batch; see recordTypeText().
  std::int64_t recordType = 0;
  std::int64_t batchId = 0;
  std::int64_t companyId = 0;
  std::optional<std::string> engineerName;
  std::optional<std::string> problemTitel;
  std::optional<std::string> roomName;
  std::int64_t reportedTime = 0;  // ms since 1970
  std::int64_t recheckEngineerId = 0;
  std::optional<std::string> remarks;
  std::int64_t problemId = 0;
  std::optional<std::string> recheckEngineerName;
  std::int64_t engineerId = 0;
  std::optional<std::string> recheckStatus;  // "已完成" marks a finished recheck list
  std::int64_t menuId = 0;
  std::int64_t createdTime = 0;  // ms since 1970
  std::optional<std::string> createdDate;
  std::optional<std::string> floorNo;
  std::optional<std::string> responsibilityPartyName;
  std::int64_t buildingId = 0;
  std::int64_t building = 0;  // matched against the per-building recheck engineers
  std::optional<std::string> roomInfo;
  std::int64_t posProductionId = 0;
  std::optional<std::string> posProductionName;
  std::optional<std::string> finishedTime;
  std::optional<std::string> historyType;  // "ZT30" rectified, "ZT100" recheck not passed
  std::optional<std::string> imgUrl;       // object-storage keys joined by ","
  std::optional<std::string> remark;
  std::optional<std::string> deliverStatus;    // "2": a transfer waits for approval
  std::optional<std::string> isActivateOrder;  // "1": the problem was re-opened
  std::optional<std::string> activateTime;
  std::optional<std::string> reason;
  std::optional<std::string> repairEngineerName;
  std::optional<std::string> repairEngineerId;

  static Fields fields() {
    return {
        PL_FIELD(selectState),
        PL_FIELD(batchName),
        PL_FIELD(isOnline),
        PL_FIELD(stageId),
        PL_FIELD(stageName),
        PL_FIELD(recordType),
        PL_FIELD(batchId),
        PL_FIELD(companyId),
        PL_FIELD(engineerName),
        PL_FIELD(problemTitel),
        PL_FIELD(roomName),
        PL_FIELD(reportedTime),
        PL_FIELD(recheckEngineerId),
        PL_FIELD(remarks),
        PL_FIELD(problemId),
        PL_FIELD(recheckEngineerName),
        PL_FIELD(engineerId),
        PL_FIELD(recheckStatus),
        PL_FIELD(menuId),
        PL_FIELD(createdTime),
        PL_FIELD(createdDate),
        PL_FIELD(floorNo),
        PL_FIELD(responsibilityPartyName),
        PL_FIELD(buildingId),
        PL_FIELD(building),
        PL_FIELD(roomInfo),
        PL_FIELD(posProductionId),
        PL_FIELD(posProductionName),
        PL_FIELD(finishedTime),
        PL_FIELD(historyType),
        PL_FIELD(imgUrl),
        PL_FIELD(remark),
        PL_FIELD(deliverStatus),
        PL_FIELD(isActivateOrder),
        PL_FIELD(activateTime),
        PL_FIELD(reason),
        PL_FIELD(repairEngineerName),
        PL_FIELD(repairEngineerId),
    };
  }

  // The batch kind as batch titles show it ("[%@] %@", kind first): 1 "工开", 2 "模拟验收", any
  // other value "交付".
  static std::string recordTypeText(std::int64_t recordType);
  // Already given to a repair worker: repairEngineerId is filled.
  bool isAssigned() const;
};
