#pragma once
// Body of the tag-definitions request: the ids asked for (the form asks with an empty list).
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"

class PLUpdateCIFTagInfoRequestModel final
    : public PLModel<PLUpdateCIFTagInfoRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::vector<std::string>> tagIds;

  static Fields fields() { return {PL_FIELD(tagIds)}; }
};
