#pragma once
// One customer tag a visit or a progress report changed: its id, name and new value.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLCustomerVisitChangeDataModel final : public PLModel<PLCustomerVisitChangeDataModel> {
 public:
  std::optional<std::string> tagId;
  std::optional<std::string> tagName;
  std::optional<std::string> tagValue;

  static Fields fields() { return {PL_FIELD(tagId), PL_FIELD(tagName), PL_FIELD(tagValue)}; }
};
