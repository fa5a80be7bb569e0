#pragma once
// One entry of the building, builder or part filter of the online rectification lists.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLOnilineSiftCommonModel final : public PLModel<PLOnilineSiftCommonModel> {
 public:
  bool isSelect = false;  // chosen in the filter
  std::optional<std::string> buildingId;
  std::optional<std::string> buildingName;
  std::optional<std::string> productId;
  std::optional<std::string> name;  // part name
  std::optional<std::string> builderId;
  std::optional<std::string> builderName;

  static Fields fields() {
    return {
        PL_FIELD(isSelect), PL_FIELD(buildingId), PL_FIELD(buildingName), PL_FIELD(productId),
        PL_FIELD(name),     PL_FIELD(builderId),  PL_FIELD(builderName),
    };
  }
};
