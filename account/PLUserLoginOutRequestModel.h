#pragma once
// The body of the sign-out request: the session token being closed, sent as the query parameter
// "token". Never log it.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

class PLUserLoginOutRequestModel : public PLModel<PLUserLoginOutRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> token;

  static Fields fields() {
    return {
        PL_FIELD(token),
    };
  }
};
