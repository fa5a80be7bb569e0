#pragma once
// The body of the order-centre requests: the pool page (the engineer's account), the grab (the
// order, its building and project) and the ranking and statistics (project and period).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOrderCenterListRequestModel final
    : public PLModel<PLOrderCenterListRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> accountId;
  std::optional<std::int64_t> id;
  std::optional<std::string> buildingId;
  std::optional<std::string> projectId;
  std::optional<std::string> topType;  // "cumulative" or "month"

  static Fields fields() {
    return {PL_FIELD(accountId), PL_FIELD(id), PL_FIELD(buildingId), PL_FIELD(projectId),
            PL_FIELD(topType)};
  }
};
