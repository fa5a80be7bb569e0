#pragma once
// One customer tag as the customer-tags answer sends it: the tag's kind decides which customer
// attribute its value gives.
#include <cstdint>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomePocketZUserTagResultModel final : public PLModel<PLHomePocketZUserTagResultModel> {
 public:
  std::int64_t tagId = 0;
  std::string tagName;
  std::string tagValue;
  std::string tagValueId;

  static Fields fields() {
    return {PL_FIELD(tagId), PL_FIELD(tagName), PL_FIELD(tagValue), PL_FIELD(tagValueId)};
  }
};
