#pragma once
// The two signing marks of one system of a check-acceptance batch, worked out by the batch
// detail from the system's engineers and signatures: 1 signed, 0 not yet.
#include <cstdint>

#include "foundation/net/PLRootModel.h"

class PLUIPropertyModel final : public PLModel<PLUIPropertyModel> {
 public:
  std::int64_t signEstate = 0;    // the property side (物业)
  std::int64_t signProperty = 0;  // the developer side (地产)

  static Fields fields() { return {PL_FIELD(signEstate), PL_FIELD(signProperty)}; }
};
