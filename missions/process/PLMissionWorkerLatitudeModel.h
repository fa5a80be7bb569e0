#pragma once
// One evaluation dimension of a worker: its name beside the stars and the score given.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionWorkerLatitudeModel final : public PLModel<PLMissionWorkerLatitudeModel> {
 public:
  std::optional<std::string> dimensionId;
  std::optional<std::string> id;
  std::optional<std::string> scoreValue;  // "0" to "5"; empty while not rated
  std::optional<std::string> name;

  static Fields fields() {
    return {PL_FIELD(dimensionId), PL_FIELD(id), PL_FIELD(scoreValue), PL_FIELD(name)};
  }
};
