#include "missions/list/service/PLMissionListRequest.h"

#include <limits>

PLMissionListRequest::PLMissionListRequest(std::shared_ptr<PLRequestRootModel> body,
                                           std::uint64_t num)
    : PLRequest(std::move(body)), num_(num) {
  // A kind beyond the table's numbers is simply one without a path.
  setupKind(kKinds, num > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                        ? std::int64_t{-1}
                        : static_cast<std::int64_t>(num));
}

void PLMissionListRequest::requestProjectsInfoWithRequestType(std::int64_t flag, Success success,
                                                              Failure failure) {
  if (flag != 0) {
    startRequest(std::move(success), std::move(failure));
  } else {
    getRequest(std::move(success), std::move(failure));
  }
}

void PLMissionListRequest::fetchResponNoticeLetterListRequest(Success success, Failure failure) {
  startRequest(std::move(success), std::move(failure));
}
