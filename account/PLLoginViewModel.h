#pragma once
// The sign-in requests: a PLLoginModel body and a kind that chooses the path. Kind 4 is the
// silent sign-in with the stored session token ("uaa/app/base/auth/login", a JSON POST whose
// `needPasswordToMde` 9 lets the token travel as `password` unchanged). Own it by shared_ptr; one
// request per call. Main thread.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"
#include "foundation/session/PLLoginModel.h"

class PLLoginViewModel final : public PLRequest {
 public:
  enum Kind : std::int64_t { TokenLogin = 4 };

  PLLoginViewModel(std::shared_ptr<PLLoginModel> body, std::int64_t kind);

  // A plain JSON POST: the success block gets the answer's result as it came, the failure block
  // the failure text; both on the main queue.
  void loginViewRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {TokenLogin, "uaa/app/base/auth/login", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
