/*
 * Describes its optional texts to the PLModel base through fields(), so a member added to the
 * class has to be listed there as well.
 */
#pragma once
// One customer to call or message about a mission.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMessageAndPhoneCallModel final : public PLModel<PLMessageAndPhoneCallModel> {
 public:
  std::optional<std::string> ownerName;
  std::optional<std::string> roomFullName;
  std::optional<std::string> contactPhone;
  std::optional<std::string> roomId;

  static Fields fields() {
    return {PL_FIELD(ownerName), PL_FIELD(roomFullName), PL_FIELD(contactPhone), PL_FIELD(roomId)};
  }
};
