#pragma once
// The request facade of online rectification: one operation per request, no state, nothing shown
// (the calling screens toast and show the indicator). For now the dispatch of problems to a
// repair worker and the application to transfer a problem. Blocks run on the main queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/os/Value.h"
#include "rectification/PLOnlineCommonRequestModel.h"

class PLOnlineHandle final : public PLObject {
 public:
  using Success = std::function<void(const os::Value& result)>;
  using Failure = std::function<void(const std::optional<std::string>& message)>;

  // POSTs the body as JSON; `success` gets the result unchanged and runs only when there is one.
  void fetchProblemOnlineDispatchOrderByModel(
      const std::shared_ptr<PLOnlineCommonRequestModel>& body, Success success, Failure failure);
  // POSTs the transfer application (orderId, handoverId, approverId) as JSON; `success` gets the
  // result as it came.
  void fetchProblemOnlineOrderDeliverAddByModel(
      const std::shared_ptr<PLOnlineCommonRequestModel>& body, Success success, Failure failure);
};
