/*
 * Wraps the given body in one PLRequest, sends it and passes the outcome on; either block may be
 * empty, as each is tested before it is called. The success block gets no data.
 */
#include "order_centre/PLIncomVaryApproveHandle.h"

#include <string>
#include <utility>

#include "platform/os/MainQueue.h"

void PLIncomVaryApproveHandle::incomeVaryApproveHandle(
    std::shared_ptr<PLIncomVaryApproveRequestModel> body, std::function<void()> successResult,
    PLRequest::Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string("/app/task/insertGrabSheetProceedsModify"));
  request->setIsNeedBodyToSendParas(true);
  request->startRequest(
      [successResult](const os::Value&) {
        if (successResult) successResult();
      },
      [faild](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}
