/*
 * Binds the one download kind at construction, whether or not there is a body, and sends it on
 * fetch.
 */
#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"

PLUICkaDataUpdateRequest::PLUICkaDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, Download);
}

void PLUICkaDataUpdateRequest::fetchUIRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
