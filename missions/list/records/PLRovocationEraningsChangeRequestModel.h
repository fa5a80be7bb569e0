#pragma once
// The body of an earnings-change revocation: the mission and whether the application is
// invalidated ("0" from the mission lists, "1" from the mission edit screen).
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLRovocationEraningsChangeRequestModel final
    : public PLModel<PLRovocationEraningsChangeRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> invalid;

  static Fields fields() {
    return {
        PL_FIELD(orderId),
        PL_FIELD(invalid),
    };
  }
};
