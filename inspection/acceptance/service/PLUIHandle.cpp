#include "inspection/acceptance/service/PLUIHandle.h"

#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"
#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"
#include "platform/os/ClassRegistry.h"

namespace {

const os::RegisterClass<PLUIHandle> registration(PLBatchSyncHandle::kCheckAcceptance);

PLRequest::Success onlyDictionary(PLRequest::Success success) {
  return [success = std::move(success)](const os::Value& result) {
    if (result.is_object() && success) success(result);
  };
}

}  // namespace

void PLUIHandle::fetchUIManageDataUpdateByModel(std::shared_ptr<PLUImodifyModel> body,
                                                Success success, Failure failure) {
  fetchManageDataUpdateByModel(std::move(body), std::move(success), std::move(failure));
}

void PLUIHandle::fetchUIManageDataInsertByModel(std::shared_ptr<PLUIRequestModel> body,
                                                Success success, Failure failure) {
  fetchManageDataInsertByModel(std::move(body), std::move(success), std::move(failure));
}

void PLUIHandle::fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataUpdateRequest>(std::move(body));
  request->fetchUIRequest(onlyDictionary(std::move(success)), std::move(failure));
}

void PLUIHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataInsertRequest>(std::move(body));
  request->uploadUIRequest(onlyDictionary(std::move(success)), std::move(failure));
}
