#pragma once
// The body of the contact-data requests (code request and check, phone and e-mail saves). Each
// caller fills only its kind's fields; an unset field is left out of the request entirely.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

class PLUpdateUserInforRequestModel
    : public PLModel<PLUpdateUserInforRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> accountId;
  std::optional<std::string> phoneNumber;
  std::optional<std::string> enterpriseId;
  std::optional<std::string> mobile;
  std::optional<std::string> captcha;
  std::optional<std::string> mail;

  static Fields fields() {
    return {
        PL_FIELD(accountId), PL_FIELD(phoneNumber), PL_FIELD(enterpriseId),
        PL_FIELD(mobile),    PL_FIELD(captcha),     PL_FIELD(mail),
    };
  }
};
