#include "rectification/PLOnlineHandle.h"

#include "rectification/PLOnlineCommonRequest.h"

void PLOnlineHandle::fetchProblemOnlineDispatchOrderByModel(
    const std::shared_ptr<PLOnlineCommonRequestModel>& body, Success success, Failure failure) {
  auto request =
      std::make_shared<PLOnlineCommonRequest>(body, PLOnlineCommonRequest::DispatchOrder);
  request->fetchProblemOnlineGetOrdersInfoData(
      [success = std::move(success)](const os::Value& result) {
        if (!result.is_null() && success) success(result);
      },
      [failure = std::move(failure)](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

void PLOnlineHandle::fetchProblemOnlineOrderDeliverAddByModel(
    const std::shared_ptr<PLOnlineCommonRequestModel>& body, Success success, Failure failure) {
  auto request =
      std::make_shared<PLOnlineCommonRequest>(body, PLOnlineCommonRequest::OrderDeliverAdd);
  request->fetchProblemOnlineGetOrdersInfoData(std::move(success), std::move(failure));
}
