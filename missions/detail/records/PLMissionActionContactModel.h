#pragma once
// A contact record of a mission: what the customer was told, when, and why it was late.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionActionContactModel final : public PLModel<PLMissionActionContactModel> {
 public:
  std::optional<std::string> adviseDescrible;
  std::optional<std::string> contactDateStr;
  std::optional<std::string> overTimeRemark;

  static Fields fields() {
    return {PL_FIELD(adviseDescrible), PL_FIELD(contactDateStr), PL_FIELD(overTimeRemark)};
  }
};
