#pragma once
// One contact point of a customer with the group: who received the customer, through which
// contact and when (shown as the server sends it).
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMoreContactListModel final : public PLModel<PLMoreContactListModel> {
 public:
  std::string receptionist;
  std::string contactName;
  std::string receDate;
  // Carried, not shown.
  std::string contactType;

  static Fields fields() {
    return {PL_FIELD(receptionist), PL_FIELD(contactName), PL_FIELD(receDate),
            PL_FIELD(contactType)};
  }
};
