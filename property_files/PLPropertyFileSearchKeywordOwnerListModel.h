#pragma once
// An owner entry of the property file's keyword search: the customer's id and name.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyFileSearchKeywordOwnerListModel final
    : public PLModel<PLPropertyFileSearchKeywordOwnerListModel> {
 public:
  std::optional<std::string> customerId;
  std::optional<std::string> ownerName;

  static Fields fields() { return {PL_FIELD(customerId), PL_FIELD(ownerName)}; }
};
