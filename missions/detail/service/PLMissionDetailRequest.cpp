#include "missions/detail/service/PLMissionDetailRequest.h"

PLMissionDetailRequest::PLMissionDetailRequest(std::shared_ptr<PLRequestRootModel> body,
                                               std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, kind);
}

void PLMissionDetailRequest::fetchResponNoticeLetterListRequest(Success success, Failure failure) {
  startRequest(std::move(success), std::move(failure));
}
