#pragma once
// One satisfaction index of the radar screen: its name and id, the score as text, and where it
// comes in the display order.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeSatisfactionModel final : public PLModel<PLHomeSatisfactionModel> {
 public:
  std::optional<std::string> indexName;
  std::optional<std::string> indexId;
  std::optional<std::string> satisfaction;
  int64_t number = 0;  // display order, ascending

  static Fields fields() {
    return {
        PL_FIELD(indexName),
        PL_FIELD(indexId),
        PL_FIELD(satisfaction),
        PL_FIELD(number),
    };
  }
};
