#include "missions/list/search/PLMissionWillOverTimeListRequest.h"

PLMissionWillOverTimeListRequest::PLMissionWillOverTimeListRequest(
    std::shared_ptr<PLMissionWillOverTimeListRequestMdoel> body, std::int64_t handleType)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, handleType);
}
