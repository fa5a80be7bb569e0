#pragma once
// One customer tag a visit or a progress report changed: which item of the information file
// (0 when the server gave none), its name and its new value (several tags joined by ",").
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLCustomerVisitChangeDataModel final : public PLModel<PLCustomerVisitChangeDataModel> {
 public:
  std::int64_t tagId = 0;
  std::optional<std::string> tagName;
  std::optional<std::string> tagValue;

  static Fields fields() { return {PL_FIELD(tagId), PL_FIELD(tagName), PL_FIELD(tagValue)}; }
};
