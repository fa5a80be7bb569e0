#pragma once
// The approval centre's request service, a value without state: the approval trail of a
// settlement quote (a GET with the body's set fields in the query, read into a record) and the two
// requests of the product-satisfaction survey: the template of reasons (a GET whose query holds
// the body's set fields) and the answer (a POST of the body as JSON). The kind given to the
// initialiser, to requestQuoteApproveOrderDetail and to submitEvaluate changes nothing in a
// request. Each call makes a new request,
// starts it and returns; one block runs later on the main queue: success with the answer's
// "result" as it came (null when absent), failure with the message text ("" when there is none).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "approvals/PLHomeApprovaResultModel.h"
#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"
#include "rectification/PLOnlineCommonRequestModel.h"

class HomeApprovaHandel final {
 public:
  enum class handelType : std::int64_t { listType = 0, personalSatisfactionAdd = 1 };
  using Success = std::function<void(const os::Value& result)>;
  using Failure = std::function<void(const std::string& message)>;
  // The trail's record; nullptr when the answer's "result" is not an object.
  using TrailSuccess = std::function<void(const std::shared_ptr<PLHomeApprovaResultModel>& record)>;

  static HomeApprovaHandel initWithType(handelType type);

  // "/app/fee/quote/approve/order/detail"; the caller sets only the body's orderId.
  void requestQuoteApproveOrderDetail(handelType type,
                                      std::shared_ptr<PLOnlineCommonRequestModel> body,
                                      TrailSuccess success, Failure failure) const;

  // "pc/cc/app/datacenter/api/evaluateTemplate"; the caller fills the body's template code.
  void requestEvaluateTemplate(std::shared_ptr<PLRequestRootModel> body, Success success,
                               Failure failure) const;
  // "/pc/cc/app/datacenter/api/evaluate".
  void submitEvaluate(handelType type, std::shared_ptr<PLRequestRootModel> body, Success success,
                      Failure failure) const;

 private:
  HomeApprovaHandel() = default;
};
