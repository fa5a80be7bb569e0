#pragma once
// One responsible builder of a batch's problems: its place in the ranking and its problem count.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseBuiderListModel final : public PLModel<PLHouseBuiderListModel> {
 public:
  std::int64_t builderId = 0;
  std::int64_t ranking = 0;
  std::int64_t num = 0;
  std::optional<std::string> builderName;

  static Fields fields() {
    return {PL_FIELD(builderId), PL_FIELD(ranking), PL_FIELD(num), PL_FIELD(builderName)};
  }
};
