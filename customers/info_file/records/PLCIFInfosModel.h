#pragma once
// One tag definition and the values it allows. The same record serves as an allowed value: its
// tagValue is the text the pickers offer, its tagValueId the value's id.
#include <memory>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLCIFInfosModel final : public PLModel<PLCIFInfosModel> {
 public:
  std::string tagId;
  std::string tagName;
  std::vector<std::shared_ptr<PLCIFInfosModel>> tagValues;
  std::string tagValue;
  std::string tagValueId;

  static Fields fields() {
    return {PL_FIELD(tagId), PL_FIELD(tagName), PL_FIELD(tagValues), PL_FIELD(tagValue),
            PL_FIELD(tagValueId)};
  }
};
