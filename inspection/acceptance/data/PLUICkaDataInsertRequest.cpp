#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"

PLUICkaDataInsertRequest::PLUICkaDataInsertRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl("/yqxcka/cka/app/orders/upload");
}

void PLUICkaDataInsertRequest::uploadUIRequest(Success success, Failure failure) {
  setIsNeedBodyToSendParas(true);
  startRequest(std::move(success), std::move(failure));
}
