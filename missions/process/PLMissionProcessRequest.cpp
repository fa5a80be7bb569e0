/*
 * Sends a request body as the kind chosen at construction.
 */
#include "missions/process/PLMissionProcessRequest.h"

PLMissionProcessRequest::PLMissionProcessRequest(std::shared_ptr<PLRequestRootModel> body,
                                                 std::int64_t kind)
    : PLRequest(std::move(body)), type_(kind) {
  // Done here so the kind is set up before fetchInfoRequest() can send.
  setupKind(kKinds, kind);
}

void PLMissionProcessRequest::fetchInfoRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
