#pragma once
// One successful recommendation of a customer: a room and the customers who bought it (several
// names and phones separated by ";", in the same order).
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeRecommendResultModel final : public PLModel<PLHomeRecommendResultModel> {
 public:
  std::string custName;
  std::string custPhone;
  std::string roomName;

  static Fields fields() { return {PL_FIELD(custName), PL_FIELD(custPhone), PL_FIELD(roomName)}; }
};
