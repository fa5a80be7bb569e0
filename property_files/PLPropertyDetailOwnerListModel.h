/*
 * Holds what is known of one person as four optional values and lists them in fields().
 */
#pragma once
// One owner or co-resident of the room detail.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyDetailOwnerListModel final : public PLModel<PLPropertyDetailOwnerListModel> {
 public:
  std::optional<std::string> clientName;
  std::optional<std::int64_t> clientType;
  std::optional<std::string> phoneNum;
  std::optional<std::string> registerUser;

  // A new member needs its own PL_FIELD entry here, or this list lacks it.
  static Fields fields() {
    return {PL_FIELD(clientName), PL_FIELD(clientType), PL_FIELD(phoneNum), PL_FIELD(registerUser)};
  }
};
