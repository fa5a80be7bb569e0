/*
 * Wraps a body and a kind in one PLMissionProcessRequest and passes the outcome on, keeping the
 * answer's id for reportID().
 */
#include "missions/process/PLMissionProcessHandle.h"

#include <utility>

#include "missions/process/PLMissionProcessRequest.h"
#include "platform/os/MainQueue.h"

void PLMissionProcessHandle::submitByType(std::int64_t type,
                                          std::shared_ptr<PLMissionProcessRequestModel> body,
                                          Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLMissionProcessRequest>(std::move(body), type);
  // The success block holds this strong reference, so the id can still be stored if the creator
  // lets go.
  auto keep = self<PLMissionProcessHandle>();
  request->fetchInfoRequest(
      [keep, success](const os::Value& result) {
        // An answer without an id keeps the previous reportID_; success runs either way.
        if (result.is_object() && !result.empty())
          if (auto id = os::stringValue(os::member(result, "id"))) keep->reportID_ = id;
        if (success) success();
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}
