#pragma once
// The body of a read update: the decimal id of one message, or no id to mark all of the user's
// messages read.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUpdateMessageStatusRequestModel final
    : public PLModel<PLUpdateMessageStatusRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> id;

  static Fields fields() { return {PL_FIELD(id)}; }
};
