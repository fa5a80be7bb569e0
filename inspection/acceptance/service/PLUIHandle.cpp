#include "inspection/acceptance/service/PLUIHandle.h"

#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"
#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"
#include "platform/os/ClassRegistry.h"

namespace {

const os::RegisterClass<PLUIHandle> registration(PLBatchSyncHandle::kCheckAcceptance);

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
  request->fetchUIRequest(whenDictionary(std::move(success)), std::move(failure));
}

void PLUIHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataInsertRequest>(std::move(body));
  request->uploadUIRequest(whenDictionary(std::move(success)), std::move(failure));
}
