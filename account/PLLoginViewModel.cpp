#include "account/PLLoginViewModel.h"

PLLoginViewModel::PLLoginViewModel(std::shared_ptr<PLLoginModel> body, std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, kind);
}

void PLLoginViewModel::loginViewRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
