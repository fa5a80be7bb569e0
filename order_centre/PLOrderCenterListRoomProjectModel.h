#pragma once
// A project the engineer grabs orders in (the ranking's and statistics' project filter).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLOrderCenterListRoomProjectModel final : public PLModel<PLOrderCenterListRoomProjectModel> {
 public:
  std::optional<std::string> productName;
  std::optional<std::int64_t> productId;

  static Fields fields() { return {PL_FIELD(productName), PL_FIELD(productId)}; }
};
