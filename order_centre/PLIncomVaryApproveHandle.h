#pragma once
// Sends an income-change application (a JSON POST; nothing of the answer is read). Shows nothing
// itself: a failure passes the request layer's text. Main thread only; blocks run there.
#include <functional>
#include <memory>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "order_centre/PLIncomVaryApproveRequestModel.h"

class PLIncomVaryApproveHandle final : public PLObject {
 public:
  static void incomeVaryApproveHandle(std::shared_ptr<PLIncomVaryApproveRequestModel> body,
                                      std::function<void()> successResult,
                                      PLRequest::Failure faild);
};
