#include "missions/process/PLMissionProcessRequest.h"

PLMissionProcessRequest::PLMissionProcessRequest(std::shared_ptr<PLRequestRootModel> body,
                                                 std::int64_t kind)
    // The close reasons' path already holds their only parameter.
    : PLRequest(kind == CloseReasons ? nullptr : std::move(body)), type_(kind) {
  setupKind(kKinds, kind);
}

void PLMissionProcessRequest::fetchInfoRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
