#include "order_centre/PLHomeOrderCenterHander.h"

#include <utility>

#include "platform/os/MainQueue.h"

namespace {
constexpr const char* kGrabPath = "/app/task/getfollowUpPersonScramble";
}  // namespace

void PLHomeOrderCenterHander::homeOrderCenterGrabTheOrder(std::shared_ptr<PLRequestRootModel> body,
                                                          std::int64_t requestType,
                                                          std::function<void()> success,
                                                          PLRequest::Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  if (requestType != kGrabTheOrder) return;
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(kGrabPath));
  request->setIsNeedBodyToSendParas(true);
  request->startRequest(
      [success](const os::Value&) {
        if (success) success();
      },
      [faild](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}
