#pragma once
// Sends the signed-in user's contact-data requests: the two saves (phone, e-mail) as JSON POSTs,
// the code request and the code check as GETs with the body in the query. Stateless; each call
// answers at most once, on the main queue. A failure without a text answers the empty text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "account/PLUpdateUserInforRequestModel.h"
#include "platform/os/Value.h"

class PLUpdateUserInforHandel final {
 public:
  enum class RequestType : std::uint8_t { phone = 0, email = 1, getCode = 2, verifyCode = 3 };
  using Success = std::function<void(bool)>;
  using Failure = std::function<void(const std::string& message)>;

  // Main thread. A null model sends nothing and answers neither block.
  static void sendRequest(std::shared_ptr<PLUpdateUserInforRequestModel> model, RequestType type,
                          Success success, Failure failure);

  // What a code check's result says: a JSON boolean as it is, otherwise true only for a number
  // equal to 1 (the way the password recovery reads the same reply).
  static bool codeAccepted(const os::Value& result);
};
