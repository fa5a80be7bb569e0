#pragma once
// The postponement requests as one stateless service. For now the approver lookup that the
// engineer chooser uses. Shows nothing itself: failures go to the caller with the request
// layer's text. Blocks run on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLUnhandleApprovalRequestModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"

class PLMissionAppovalHandle final {
 public:
  using People = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;
  using Failure = std::function<void(const std::optional<std::string>& message)>;

  // Sends the body as a request of the kind (callers pass 2, the address book) and hands over
  // the result's "approverList" as records: none when the key is missing or the list is empty.
  static void fetchApprovalMenbyModel(const std::shared_ptr<PLUnhandleApprovalRequestModel>& body,
                                      std::int64_t type, std::function<void(const People&)> success,
                                      Failure failure);
};
