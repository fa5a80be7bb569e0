#include "rectification/PLOnlineCommonRequest.h"

#include <span>
#include <string>

#include "foundation/text/PLString.h"

namespace {

// The body field whose emptiness picks between a type's listed and "all" rows; null for the
// types with one row.
const char* decidingField(std::int64_t type) {
  switch (type) {
    case PLOnlineCommonRequest::RectificationBatch:
    case PLOnlineCommonRequest::RecheckMore:
      return "problemIds";
    case PLOnlineCommonRequest::RecheckEngineers:
      return "buildingIds";
    default:
      return nullptr;
  }
}

}  // namespace

PLOnlineCommonRequest::PLOnlineCommonRequest(std::shared_ptr<PLRequestRootModel> body,
                                             std::int64_t type)
    : PLRequest(body) {
  std::span<const PLRequestKind> rows = kKinds;
  if (!body) {
    rows = {};
  } else if (const char* field = decidingField(type);
             field && PLString::isNilOrEmpty(body->valueForKey(field))) {
    // Skip the listed row so that the "all" row right after it is the first of the type.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].kind != type) continue;
      rows = rows.subspan(i + 1);
      break;
    }
  }
  setupKind(rows, type);
}

void PLOnlineCommonRequest::fetchProblemOnlineGetOrdersInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

void PLOnlineCommonRequest::getProblemOnlineGetOrdersInfoData(Success success, Failure failure) {
  getRequest(std::move(success), std::move(failure));
}
