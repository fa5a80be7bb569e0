#pragma once
// Body of the portrait-profile request (the room in `id`) and of the customer-tags request (the
// customer ids in `objIds`). Unset fields are not sent.
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"

class PLHomePockertZUserInfoRequestModel final
    : public PLModel<PLHomePockertZUserInfoRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> id;
  std::optional<std::string> customerId;
  std::optional<std::vector<std::string>> objIds;

  static Fields fields() { return {PL_FIELD(id), PL_FIELD(customerId), PL_FIELD(objIds)}; }
};
