/*
 * Holds a plan and, through a list of the same type, the stages below it, so one class and one
 * fields() table serve both levels. The values are optional texts, dates and hours included, so a
 * caller has to check for presence and convert before calculating.
 */
#pragma once
// A repair plan of a mission; its stages are plans too (maintainDescrible), each with its text
// and hours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLMissionActionPlanModel final : public PLModel<PLMissionActionPlanModel> {
 public:
  std::optional<std::string> maintainDate;  // a stamp as received; the detail service formats it
  std::optional<std::string> maintainId;
  std::optional<std::string> repairLimit;
  // Shared pointers let the class contain a list of its own type while it is still incomplete. No
  // list at all and an empty list are different states, so test the optional before looping.
  std::optional<std::vector<std::shared_ptr<PLMissionActionPlanModel>>> maintainDescrible;
  std::optional<std::string> schemeDescription;
  std::optional<std::string> confirmId;
  std::optional<std::string> createdBy;
  std::optional<std::string> createdTime;
  std::optional<std::string> id;
  std::optional<std::string> isDeleted;
  std::optional<std::string> lastModifiedBy;
  std::optional<std::string> lastModifiedTime;
  std::optional<std::string> orderId;
  std::optional<std::string> repairFirstsTyp;  // the key drops the "e"
  std::optional<std::string> repairFirstsTypeStr;
  std::optional<std::string> repairSecondsType;
  std::optional<std::string> repairSecondsTypeStr;
  std::optional<std::string> repairStages;
  std::optional<std::string> repairStagesStr;
  std::optional<std::string> repairStagesTime;  // hours
  std::optional<std::string> sfId;

  // Lists the members for the PLModel base, the nested list among them. The names double as keys,
  // so correcting the spelling of a member such as maintainDescrible would change the key it is
  // matched with.
  static Fields fields() {
    return {
        PL_FIELD(maintainDate),      PL_FIELD(maintainId),           PL_FIELD(repairLimit),
        PL_FIELD(maintainDescrible), PL_FIELD(schemeDescription),    PL_FIELD(confirmId),
        PL_FIELD(createdBy),         PL_FIELD(createdTime),          PL_FIELD(id),
        PL_FIELD(isDeleted),         PL_FIELD(lastModifiedBy),       PL_FIELD(lastModifiedTime),
        PL_FIELD(orderId),           PL_FIELD(repairFirstsTyp),      PL_FIELD(repairFirstsTypeStr),
        PL_FIELD(repairSecondsType), PL_FIELD(repairSecondsTypeStr), PL_FIELD(repairStages),
        PL_FIELD(repairStagesStr),   PL_FIELD(repairStagesTime),     PL_FIELD(sfId),
    };
  }
};
