#pragma once
// The body of a message-list page: the signed-in account ("" without one). Always sent paged, so
// the page travels in the query.
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMessageCenterRequestModel final
    : public PLModel<PLMessageCenterRequestModel, PLRequestRootModel> {
 public:
  std::string accountId;

  static Fields fields() { return {PL_FIELD(accountId)}; }
};
