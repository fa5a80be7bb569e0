#pragma once
// The body of the position, part and problem lists of the problem chooser.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionProblemDescribleRequestModel final
    : public PLModel<PLMissionProblemDescribleRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> roomId;
  std::optional<std::string> type;  // "PT0" and the problem-description kind
  std::optional<std::string> posProductionId;
  std::optional<std::string> positionId;
  std::optional<std::string> stageId;
  std::optional<std::string> projectId;

  static Fields fields() {
    return {PL_FIELD(roomId),     PL_FIELD(type),    PL_FIELD(posProductionId),
            PL_FIELD(positionId), PL_FIELD(stageId), PL_FIELD(projectId)};
  }
};
