#pragma once
// The order-centre requests by type. For now type 1, the grab of an order by its follow-up
// person (a JSON POST; nothing of the answer is read). A type outside the table sends nothing
// and calls neither block. Shows nothing itself: a failure passes the request layer's text.
// Main thread only; blocks run there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"

class PLHomeOrderCenterHander final : public PLObject {
 public:
  static constexpr std::int64_t kGrabTheOrder = 1;

  void homeOrderCenterGrabTheOrder(std::shared_ptr<PLRequestRootModel> body,
                                   std::int64_t requestType, std::function<void()> success,
                                   PLRequest::Failure faild);
};
