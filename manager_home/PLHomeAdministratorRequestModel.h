#pragma once
// The body of the administrator home request: whose figures, for which scope, and the regional
// role when the user holds it. Travels as JSON; never paged.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLHomeAdministratorRequestModel final
    : public PLModel<PLHomeAdministratorRequestModel, PLRequestRootModel> {
 public:
  std::string accountId;                    // the signed-in user's account id, "" without one
  std::string code;                         // the scope: "01" the group, else a region or company
  std::optional<std::string> jurisdiction;  // set only for the role "AP05"

  static Fields fields() {
    return {
        PL_FIELD(accountId),
        PL_FIELD(code),
        PL_FIELD(jurisdiction),
    };
  }
};
