#pragma once
// The query conditions of the recommendation search: the customer and the room.
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyFileUserQueryConditionRequestModel final
    : public PLModel<PLPropertyFileUserQueryConditionRequestModel> {
 public:
  std::string custId;
  std::string roomId;

  static Fields fields() { return {PL_FIELD(custId), PL_FIELD(roomId)}; }
};
