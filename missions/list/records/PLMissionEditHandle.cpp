/*
 * Turns each call into its own PLMissionEditRequest and moves the body and both callbacks into it;
 * the handle keeps nothing from the call.
 */
#include "missions/list/records/PLMissionEditHandle.h"

#include <limits>

#include "missions/list/records/PLMissionEditRequest.h"

void PLMissionEditHandle::fetchDataListType(std::uint64_t kind,
                                            std::shared_ptr<PLMissionEditRequestModel> modle,
                                            PLRequest::Success success,
                                            PLRequest::Failure failure) {
  // A kind too large for the table's numbers is simply one without a path.
  const auto asKind = kind > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                          ? std::int64_t{-1}
                          : static_cast<std::int64_t>(kind);
  // No table entry has kind -1, so an oversized kind fails unsent, just as 9 does.
  auto request = std::make_shared<PLMissionEditRequest>(std::move(modle), asKind);
  request->fetchInfoRequest(std::move(success), std::move(failure));
}
