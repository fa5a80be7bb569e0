#pragma once
// The payload of a push message, read from its user-info dictionary (keys = field names).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLJPushModel final : public PLModel<PLJPushModel> {
 public:
  std::optional<std::string> type;  // message kind, decides the screen to open
  std::optional<std::string> taskType;
  std::optional<std::string> taskId;  // mission id or problem id
  std::optional<std::string> messageId;
  std::optional<std::string> progressReportId;
  std::optional<std::string> id;  // target; must contain the user's account id

  static Fields fields() {
    return {
        PL_FIELD(type),      PL_FIELD(taskType),         PL_FIELD(taskId),
        PL_FIELD(messageId), PL_FIELD(progressReportId), PL_FIELD(id),
    };
  }
};
