/*
 * Binds the upload kind at construction, so that sending needs nothing more than the two
 * callbacks.
 */
#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"

PLUICkaDataInsertRequest::PLUICkaDataInsertRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, Upload);
}

void PLUICkaDataInsertRequest::uploadUIRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
