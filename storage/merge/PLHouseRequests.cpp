#include "storage/merge/PLHouseRequests.h"

namespace {
void sendJson(PLRequest& request, PLRequest::Success success, PLRequest::Failure failure) {
  request.setIsNeedBodyToSendParas(true);
  request.startRequest(std::move(success), std::move(failure));
}
}  // namespace

PLHouseGetHiBatchRequest::PLHouseGetHiBatchRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(body) {
  if (body) setUrl("app/hi/hiManage/getHiBatchByAppAccount");
}

void PLHouseGetHiBatchRequest::fetchHouseHiBatchInfoData(Success success, Failure failure) {
  startRequest(std::move(success), std::move(failure));
}

PLHouseHiDataUpdateRequest::PLHouseHiDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl("/app/hi/hiManage/hiDataUpdate");
}

void PLHouseHiDataUpdateRequest::fetchRequest(Success success, Failure failure) {
  sendJson(*this, std::move(success), std::move(failure));
}

PLHouseHiDataInsertRequest::PLHouseHiDataInsertRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl("/app/hi/hiManage/hiDataInsert");
}

void PLHouseHiDataInsertRequest::uploadRequest(Success success, Failure failure) {
  sendJson(*this, std::move(success), std::move(failure));
}

PLHouseProblemDelCostCheckRequest::PLHouseProblemDelCostCheckRequest(
    std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl("/app/hi/adjust/csOrderDelCostCheck");
}

void PLHouseProblemDelCostCheckRequest::fetchRequest(Success success, Failure failure) {
  sendJson(*this, std::move(success), std::move(failure));
}
