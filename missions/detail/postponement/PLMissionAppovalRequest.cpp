/*
 * Picks the row of the kind table at construction, so that the later fetch needs only its two
 * callbacks.
 */
#include "missions/detail/postponement/PLMissionAppovalRequest.h"

PLMissionAppovalRequest::PLMissionAppovalRequest(std::shared_ptr<PLRequestRootModel> body,
                                                 std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, kind);
}

void PLMissionAppovalRequest::fetchInfoRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
