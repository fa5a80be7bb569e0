#pragma once
// One entry of a customer's change log: the customer, when the change was made (a time-stamp
// text) and the tags it changed, as the server sent them (dictionaries of
// PLCustomerVisitChangeDataModel fields).
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLCustomerVisitUpdateModel final : public PLModel<PLCustomerVisitUpdateModel> {
 public:
  std::optional<std::string> objId;
  std::optional<std::string> objName;
  std::optional<std::string> operTime;
  os::Value changeData;

  static Fields fields() {
    return {PL_FIELD(objId), PL_FIELD(objName), PL_FIELD(operTime), PL_FIELD(changeData)};
  }
};
