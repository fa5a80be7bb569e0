#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"

PLUICkaDataUpdateRequest::PLUICkaDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl("/yqxcka/cka/app/orders/download");
}

void PLUICkaDataUpdateRequest::fetchUIRequest(Success success, Failure failure) {
  setIsNeedBodyToSendParas(true);
  startRequest(std::move(success), std::move(failure));
}
