#pragma once
// The body of the board's requests: `interval` 0 asks for the overview, a period in days (7, 30,
// 365) for the dashboard of that period. Travels as the query parameter "interval".
#include <cstdint>

#include "foundation/net/PLRequestRootModel.h"

class PLUIHomeModel final : public PLModel<PLUIHomeModel, PLRequestRootModel> {
 public:
  std::int64_t interval = 0;

  static Fields fields() { return {PL_FIELD(interval)}; }
};
