#include "inspection/acceptance/service/PLUISignRequest.h"

#include "inspection/acceptance/service/PLUISignModel.h"

namespace {

// Below every kind of the table.
constexpr std::int64_t kNoStep = -1;

}  // namespace

PLUISignRequest::PLUISignRequest(std::shared_ptr<PLUISignModel> body) : PLRequest(body) {
  // Fixed here: the body's step may change later without moving the request.
  setupKind(kKinds, body ? body->requestStep : kNoStep);
}

void PLUISignRequest::fetchGetSmsCode(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchVerifyCode(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchSignConfirm(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchSignReject(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchStartSign(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchNextStep(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLUISignRequest::fetchSignEngineer(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
