#pragma once
// The board's dashboard answer for one period: the A, B, C and memo problems counted in it.
#include <cstdint>

#include "foundation/net/PLRequestRootModel.h"

class PLUIHomeDashModel final : public PLModel<PLUIHomeDashModel, PLRequestRootModel> {
 public:
  std::int64_t type_a = 0;
  std::int64_t type_b = 0;
  std::int64_t type_c = 0;
  std::int64_t third = 0;

  static Fields fields() {
    return {PL_FIELD(type_a), PL_FIELD(type_b), PL_FIELD(type_c), PL_FIELD(third)};
  }
};
