/*
 * Fixes the path, verb and body style from the kind at construction, so sending later needs just
 * the two callbacks.
 */
#include "missions/list/records/PLMissionEditRequest.h"

PLMissionEditRequest::PLMissionEditRequest(std::shared_ptr<PLRequestRootModel> body,
                                           std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, kind);
}

void PLMissionEditRequest::fetchInfoRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
