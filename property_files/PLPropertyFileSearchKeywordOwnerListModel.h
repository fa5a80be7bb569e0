#pragma once
// One owner of a room found by the property file's searches: the customer's id, name and phone.
// The portrait, the visit screens and the mission detail record take it over.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyFileSearchKeywordOwnerListModel final
    : public PLModel<PLPropertyFileSearchKeywordOwnerListModel> {
 public:
  std::optional<std::string> customerId;
  std::optional<std::string> ownerName;
  std::optional<std::string> ownerPhone;

  static Fields fields() {
    return {PL_FIELD(customerId), PL_FIELD(ownerName), PL_FIELD(ownerPhone)};
  }
};
