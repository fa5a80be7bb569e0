#pragma once
// The body of the mission process submissions. For now the fields of a contact record.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionProcessRequestModel final
    : public PLModel<PLMissionProcessRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> adviseDescrible;  // the contact's text
  std::optional<std::string> overTimeRemark;

  static Fields fields() {
    return {PL_FIELD(orderId), PL_FIELD(adviseDescrible), PL_FIELD(overTimeRemark)};
  }
};
