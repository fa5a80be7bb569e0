#pragma once
// One row of the grab ranking.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLOrderCenterScrambleRankingResultModel final
    : public PLModel<PLOrderCenterScrambleRankingResultModel> {
 public:
  std::optional<std::int64_t> engineerId;
  std::optional<std::string> engineerName;
  std::int64_t scrambleCount = 0;
  std::optional<std::string> headImg;

  static Fields fields() {
    return {PL_FIELD(engineerId), PL_FIELD(engineerName), PL_FIELD(scrambleCount),
            PL_FIELD(headImg)};
  }
};
