/*
 * Pairs a request body with a kind from kKinds; the three sending methods do the same work, so the
 * kind given to the constructor alone decides what is sent.
 */
#include "inspection/rx/PLRXRequest.h"

PLRXRequest::PLRXRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, kind);
}

void PLRXRequest::fetchRXBatchInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLRXRequest::refreshRXBatchInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLRXRequest::updateRXBatchInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
