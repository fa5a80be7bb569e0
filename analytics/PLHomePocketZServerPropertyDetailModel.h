#pragma once
// One owner of the owner lists (owner-handle kinds 6 to 14).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomePocketZServerPropertyDetailModel final
    : public PLModel<PLHomePocketZServerPropertyDetailModel> {
 public:
  std::optional<std::string> custName;
  std::optional<std::string> custPhone;
  std::optional<std::string> roomName;

  static Fields fields() { return {PL_FIELD(custName), PL_FIELD(custPhone), PL_FIELD(roomName)}; }
};
