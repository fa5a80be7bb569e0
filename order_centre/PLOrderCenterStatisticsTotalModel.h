#pragma once
// One engineer's row of the grab statistics.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLOrderCenterStatisticsTotalModel final : public PLModel<PLOrderCenterStatisticsTotalModel> {
 public:
  std::optional<std::string> engineerName;
  // The counts show as they came; an absent one shows nothing.
  std::optional<std::int64_t> scrambleCount;
  std::optional<std::int64_t> complete;
  std::optional<std::int64_t> processing;
  double closeRate = 0;
  double weChatSatisfaction = 0;

  static Fields fields() {
    return {PL_FIELD(engineerName), PL_FIELD(scrambleCount), PL_FIELD(complete),
            PL_FIELD(processing),   PL_FIELD(closeRate),     PL_FIELD(weChatSatisfaction)};
  }
};
