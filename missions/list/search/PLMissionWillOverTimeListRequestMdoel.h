#pragma once
// The body of PLMissionWillOverTimeListRequest.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionWillOverTimeListRequestMdoel final
    : public PLModel<PLMissionWillOverTimeListRequestMdoel, PLRequestRootModel> {
 public:
  std::optional<std::string> type;
  std::optional<std::string> orderTypes;
  std::optional<std::string> orderStatuss;

  static Fields fields() {
    return {
        PL_FIELD(type),
        PL_FIELD(orderTypes),
        PL_FIELD(orderStatuss),
    };
  }
};
