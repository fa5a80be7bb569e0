/*
 * Turns a request type into a path, a way of sending and a reading of the answer, then hands the
 * model to a PLRequest. The caller's blocks are wrapped so that either may be empty.
 */
#include "account/PLUpdateUserInforHandel.h"

#include "foundation/net/PLRequest.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

void PLUpdateUserInforHandel::sendRequest(std::shared_ptr<PLUpdateUserInforRequestModel> model,
                                          RequestType type, Success success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  auto request = std::make_shared<PLRequest>(std::move(model));
  const bool isSave = type == RequestType::phone || type == RequestType::email;
  request->setUrl(isSave                         ? PLSaveAppUserPath
                  : type == RequestType::getCode ? PLGetNewVerificationCodePath
                                                 : PLVerifyCaptchaPath);
  // Only a code check looks at the result, so a refused code arrives as success(false) and not
  // through the failure block. The other types report true whatever the result holds.
  auto onSuccess = [type, success = std::move(success)](const os::Value& result) {
    if (!success) return;
    success(type == RequestType::verifyCode ? codeAccepted(result) : true);
  };
  auto onFailure = [failure = std::move(failure)](const std::optional<std::string>& message) {
    if (failure) failure(message.value_or(""));
  };
  if (isSave) {
    request->setIsNeedBodyToSendParas(true);
    request->startRequest(std::move(onSuccess), std::move(onFailure));
  } else {
    request->getRequest(std::move(onSuccess), std::move(onFailure));
  }
}

bool PLUpdateUserInforHandel::codeAccepted(const os::Value& result) {
  if (result.is_boolean()) return result.get<bool>();
  // The numbers 1 and 1.0 pass; null and the text "1" do not.
  return result.is_number() && result.get<double>() == 1.0;
}
