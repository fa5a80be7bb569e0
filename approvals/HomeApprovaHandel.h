#pragma once
// The approval centre's request service, a value without state. For now it carries the two
// requests of the product-satisfaction survey: the template of reasons (a GET whose query holds
// the body's set fields) and the answer (a POST of the body as JSON). The kind given to the
// initialiser and to submitEvaluate changes nothing in a request. Each call makes a new request,
// starts it and returns; one block runs later on the main queue: success with the answer's
// "result" as it came (null when absent), failure with the message text ("" when there is none).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class HomeApprovaHandel final {
 public:
  enum class handelType : std::int64_t { listType = 0, personalSatisfactionAdd = 1 };
  using Success = std::function<void(const os::Value& result)>;
  using Failure = std::function<void(const std::string& message)>;

  static HomeApprovaHandel initWithType(handelType type);

  // "pc/cc/app/datacenter/api/evaluateTemplate"; the caller fills the body's template code.
  void requestEvaluateTemplate(std::shared_ptr<PLRequestRootModel> body, Success success,
                               Failure failure) const;
  // "/pc/cc/app/datacenter/api/evaluate".
  void submitEvaluate(handelType type, std::shared_ptr<PLRequestRootModel> body, Success success,
                      Failure failure) const;

 private:
  HomeApprovaHandel() = default;
};
