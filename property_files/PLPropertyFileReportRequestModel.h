#pragma once
// Body of the order lists of a room, of its owner and of a customer visit. Every field is text;
// unset fields are not sent; paging travels in the query.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLPropertyFileReportRequestModel final
    : public PLModel<PLPropertyFileReportRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> roomId;
  // Status codes joined by ",".
  std::optional<std::string> orderStatus;
  // The signed-in user's account id, for only the orders the user follows up.
  std::optional<std::string> owner;
  std::optional<std::string> phoneNum;
  std::optional<std::string> permission;
  // "RL13" repair orders, "RL12" complaint orders.
  std::optional<std::string> orderType;
  std::optional<std::string> visitCustId;

  static Fields fields() {
    return {PL_FIELD(roomId),     PL_FIELD(orderStatus), PL_FIELD(owner),      PL_FIELD(phoneNum),
            PL_FIELD(permission), PL_FIELD(orderType),   PL_FIELD(visitCustId)};
  }
};
