/*
 * A flat record of optional texts, handed to the PLModel base through the table in fields().
 */
#pragma once
// One dispatch of a mission (a row of its dispatch list).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionActionSendOrderRepairModel final
    : public PLModel<PLMissionActionSendOrderRepairModel> {
 public:
  // Names and ids are separate optionals here and below, and nothing in the class ties them
  // together, so one may be set without the other.
  std::optional<std::string> responsibilityParty;
  std::optional<std::string> responsibilityPartyId;
  std::optional<std::string> builderId;
  std::optional<std::string> maintenanceParty;
  std::optional<std::string> maintenancePartyId;
  std::optional<std::string> name;
  std::optional<std::string> mobile;
  std::optional<std::string> orderBillDateStr;
  // A code kept as text: compare it with the string "1", not with a number, and allow for it being
  // absent.
  std::optional<std::string> status;  // "1": finished
  std::optional<std::string> createdByName;
  std::optional<std::string> builderEngineerName;
  std::optional<std::string> repairEngineerName;
  std::optional<std::string> finishedTime;
  std::optional<std::string> remark;

  // Each member above appears here once; a new one needs its own entry to be seen by the base.
  static Fields fields() {
    return {
        PL_FIELD(responsibilityParty),
        PL_FIELD(responsibilityPartyId),
        PL_FIELD(builderId),
        PL_FIELD(maintenanceParty),
        PL_FIELD(maintenancePartyId),
        PL_FIELD(name),
        PL_FIELD(mobile),
        PL_FIELD(orderBillDateStr),
        PL_FIELD(status),
        PL_FIELD(createdByName),
        PL_FIELD(builderEngineerName),
        PL_FIELD(repairEngineerName),
        PL_FIELD(finishedTime),
        PL_FIELD(remark),
    };
  }
};
