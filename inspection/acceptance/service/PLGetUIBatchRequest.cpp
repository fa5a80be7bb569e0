/*
 * Fixes the batch-list kind at construction, when there is a body, and sends it on fetch.
 */
#include "inspection/acceptance/service/PLGetUIBatchRequest.h"

PLGetUIBatchRequest::PLGetUIBatchRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(body) {
  if (body) setupKind(kKinds, List);
}

void PLGetUIBatchRequest::fetchUIBatchInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
