#pragma once
// A quote of a mission as the server stores it (a row of the mission's quote list). For now the
// fields the mission detail reads; "id" fills ID.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissonOfferDetailModel final : public PLModel<PLMissonOfferDetailModel> {
 public:
  std::optional<std::string> ID;  // "id"
  std::optional<std::string> orderId;
  std::optional<std::string> projectId;
  std::optional<std::string> createdTime;
  std::optional<std::string> offerPeopleName;
  std::optional<std::string> status;         // "1" saved, "2" submitted
  std::optional<std::string> approveStatus;  // "0" agreed, "1" refused, else in approval
  std::optional<std::string> price;          // yuan, as text

  static Fields fields() {
    return {
        PL_FIELD(ID, "id"),      PL_FIELD(orderId),         PL_FIELD(projectId),
        PL_FIELD(createdTime),   PL_FIELD(offerPeopleName), PL_FIELD(status),
        PL_FIELD(approveStatus), PL_FIELD(price),
    };
  }
};
