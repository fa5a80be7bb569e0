/*
 * A flat record of optional texts that describes itself to the PLModel base through fields(); an
 * unset member differs from one holding an empty text.
 */
#pragma once
// One letter to a builder company about a mission (the detail's notice list).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionActionSendOrderBuilderModel final
    : public PLModel<PLMissionActionSendOrderBuilderModel> {
 public:
  std::optional<std::string> createdTime;
  std::optional<std::string> createdName;
  std::optional<std::string> builderName;
  std::optional<std::string> mnCode;
  // Holds wording rather than a code, so a comparison must match the exact characters.
  std::optional<std::string> status;  // "未发送" while not sent
  std::optional<std::string> id;
  std::optional<std::string> taskCode;
  std::optional<std::string> needSend;
  std::optional<std::string> maintenanceLeaderName;
  std::optional<std::string> emailRecipient;
  std::optional<std::string> emailCC;
  std::optional<std::string> sendTime;

  // A member missing from this table would still compile but stay unknown to the base, so extend
  // both together.
  static Fields fields() {
    return {
        PL_FIELD(createdTime),    PL_FIELD(createdName), PL_FIELD(builderName),
        PL_FIELD(mnCode),         PL_FIELD(status),      PL_FIELD(id),
        PL_FIELD(taskCode),       PL_FIELD(needSend),    PL_FIELD(maintenanceLeaderName),
        PL_FIELD(emailRecipient), PL_FIELD(emailCC),     PL_FIELD(sendTime),
    };
  }
};
