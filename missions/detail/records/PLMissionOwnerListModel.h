#pragma once
// One room of a mission's detail, with the customer who asked for the service there.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionOwnerListModel final : public PLModel<PLMissionOwnerListModel> {
 public:
  std::optional<std::string> roomName;
  std::optional<std::string> roomId;
  std::optional<std::string> contactPhone;
  std::optional<std::string> serviceRequester;
  std::optional<std::string> accountId;  // the customer's account; empty id: none

  static Fields fields() {
    return {PL_FIELD(roomName), PL_FIELD(roomId), PL_FIELD(contactPhone),
            PL_FIELD(serviceRequester), PL_FIELD(accountId)};
  }
};
