/*
 * Turns each service call into a new PLRXRequest of the matching kind (BatchList, Refresh or
 * Upload) and moves the body and both callbacks into it. The typed refresh and upload calls
 * forward to the PLBatchSyncHandle overrides, so both ways in share one path.
 */
#include "inspection/rx/PLRXHandle.h"

#include "inspection/rx/PLRXRequest.h"
#include "platform/os/ClassRegistry.h"

namespace {
const os::RegisterClass<PLRXHandle> PLRXHandleRegistration(PLBatchSyncHandle::kSecondLine);
}  // namespace

void PLRXHandle::fetchRXBatchInfoDataByModel(std::shared_ptr<PLRXRequestModel> body,
                                             Success success, Failure failure) {
  // The mark is written into the caller's own object, which is shared and not copied. A null body
  // is passed on as it is.
  if (body) body->requsteTpye = 0;
  std::make_shared<PLRXRequest>(std::move(body), PLRXRequest::BatchList)
      ->fetchRXBatchInfoData(std::move(success), std::move(failure));
}

void PLRXHandle::fetchRXManageDataUpdateByModel(std::shared_ptr<PLmodifyRXModel> body,
                                                Success success, Failure failure) {
  fetchManageDataUpdateByModel(std::move(body), std::move(success), std::move(failure));
}

void PLRXHandle::fetchRXManageDataInsertByModel(std::shared_ptr<PLRXRequestModel> body,
                                                Success success, Failure failure) {
  fetchManageDataInsertByModel(std::move(body), std::move(success), std::move(failure));
}

void PLRXHandle::fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLRXRequest>(std::move(body), PLRXRequest::Refresh);
  request->refreshRXBatchInfoData(std::move(success), std::move(failure));
}

void PLRXHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  // Only a PLRXRequestModel carries the mark; a body of another type, or null, goes out unmarked.
  // The cast makes a second pointer to the same object, so `body` can still be moved below.
  if (auto upload = std::dynamic_pointer_cast<PLRXRequestModel>(body)) upload->requsteTpye = 2;
  std::make_shared<PLRXRequest>(std::move(body), PLRXRequest::Upload)
      ->updateRXBatchInfoData(std::move(success), std::move(failure));
}
