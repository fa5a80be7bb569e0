#pragma once
// A labelled area of a floor-plan drawing; not a table row. Nothing fills or shows one yet.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLAreaIdNameModel final : public PLModel<PLAreaIdNameModel> {
 public:
  std::optional<std::string> area;  // label
  std::optional<std::string> sfid;
  double x = 0;  // position of the label
  double y = 0;
  std::optional<std::string> fillColor;  // hex colour
  std::int64_t isHide = 0;               // 1 hidden

  static Fields fields() {
    return {PL_FIELD(area), PL_FIELD(sfid),      PL_FIELD(x),
            PL_FIELD(y),    PL_FIELD(fillColor), PL_FIELD(isHide)};
  }
};
