#pragma once
// Query conditions of an owner statistics body that no screen sends (kept with the other bodies
// of the dashboards).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomePocketZStageModel final : public PLModel<PLHomePocketZStageModel> {
 public:
  std::optional<std::string> dimName;
  std::optional<std::string> stageId;
  std::optional<std::string> projectId;
  std::optional<std::string> engineerId;
  std::optional<std::string> paraType;
  std::optional<std::string> province;

  static Fields fields() {
    return {PL_FIELD(dimName),    PL_FIELD(stageId),  PL_FIELD(projectId),
            PL_FIELD(engineerId), PL_FIELD(paraType), PL_FIELD(province)};
  }
};
