#pragma once
// The body of the order-centre requests. For now the fields of a grab: the order, its building
// and project.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOrderCenterListRequestModel final
    : public PLModel<PLOrderCenterListRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::int64_t> id;
  std::optional<std::string> buildingId;
  std::optional<std::string> projectId;

  static Fields fields() { return {PL_FIELD(id), PL_FIELD(buildingId), PL_FIELD(projectId)}; }
};
