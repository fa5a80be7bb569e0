#include "rectification/PLOnlineCommonRequest.h"

PLOnlineCommonRequest::PLOnlineCommonRequest(std::shared_ptr<PLRequestRootModel> body,
                                             std::int64_t type)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, type);
}

void PLOnlineCommonRequest::fetchProblemOnlineGetOrdersInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
