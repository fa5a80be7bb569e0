#pragma once
// Every signing exchange and the batch's next step, as JSON POSTs. The body's `requestStep` picks
// the path once, when the request is made; whichever starting method then sends it, the path
// stays. A step outside the table leaves the request without a path: it is not sent and fails
// once. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUISignModel;

class PLUISignRequest final : public PLRequest {
 public:
  // The kinds are the body's `requestStep` values.
  enum Kind : std::int64_t {
    GetSmsCode = 0,
    VerifyCode = 1,
    Confirm = 2,
    Reject = 3,
    StartSign = 4,
    NextStep = 5,
    Engineer = 6,
  };

  explicit PLUISignRequest(std::shared_ptr<PLUISignModel> body);
  void fetchGetSmsCode(Success success, Failure failure);
  void fetchVerifyCode(Success success, Failure failure);
  void fetchSignConfirm(Success success, Failure failure);
  void fetchSignReject(Success success, Failure failure);
  void fetchStartSign(Success success, Failure failure);
  void fetchNextStep(Success success, Failure failure);
  void fetchSignEngineer(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {GetSmsCode, "/yqxcka/cka/app/sign/getSmsCode", PLRequestVerb::Post, PLBodyStyle::Json},
      {VerifyCode, "/yqxcka/cka/app/sign/verifyCode", PLRequestVerb::Post, PLBodyStyle::Json},
      {Confirm, "/yqxcka/cka/app/sign/confirm", PLRequestVerb::Post, PLBodyStyle::Json},
      {Reject, "/yqxcka/cka/app/sign/reject", PLRequestVerb::Post, PLBodyStyle::Json},
      {StartSign, "/yqxcka/cka/app/sign/start-sign", PLRequestVerb::Post, PLBodyStyle::Json},
      {NextStep, "/yqxcka/cka/app/batch/next-step", PLRequestVerb::Post, PLBodyStyle::Json},
      {Engineer, "/yqxcka/cka/app/sign/engineer", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
