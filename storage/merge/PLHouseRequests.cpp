#include "storage/merge/PLHouseRequests.h"

namespace {

constexpr PLRequestKind kHouseKinds[] = {
    {PLHouseBatchListKind, "app/hi/hiManage/getHiBatchByAppAccount"},
    {PLHouseDataUpdateKind, "/app/hi/hiManage/hiDataUpdate", PLRequestVerb::Post,
     PLBodyStyle::Json},
    {PLHouseDataInsertKind, "/app/hi/hiManage/hiDataInsert", PLRequestVerb::Post,
     PLBodyStyle::Json},
    {PLHouseProblemDelCostCheckKind, "/app/hi/adjust/csOrderDelCostCheck", PLRequestVerb::Post,
     PLBodyStyle::Json},
    {PLHouseRecordDeliveryKind, "/app/hi/recordOnline/delivery", PLRequestVerb::Post,
     PLBodyStyle::Json},
    {PLHouseRecordReceptionKind, "/app/hi/recordOnline/reception", PLRequestVerb::Post,
     PLBodyStyle::Json},
};

}  // namespace

PLHouseGetHiBatchRequest::PLHouseGetHiBatchRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(body) {
  if (body) setupKind(kHouseKinds, PLHouseBatchListKind);
}

void PLHouseGetHiBatchRequest::fetchHouseHiBatchInfoData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

PLHouseHiDataUpdateRequest::PLHouseHiDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kHouseKinds, PLHouseDataUpdateKind);
}

void PLHouseHiDataUpdateRequest::fetchRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

PLHouseHiDataInsertRequest::PLHouseHiDataInsertRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kHouseKinds, PLHouseDataInsertKind);
}

void PLHouseHiDataInsertRequest::uploadRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

PLHouseProblemDelCostCheckRequest::PLHouseProblemDelCostCheckRequest(
    std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kHouseKinds, PLHouseProblemDelCostCheckKind);
}

void PLHouseProblemDelCostCheckRequest::fetchRequest(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}

PLHouseRecordOnlineRequest::PLHouseRecordOnlineRequest(Records records, std::int64_t kind)
    : PLRequest(std::move(records)) {
  setupKind(kHouseKinds, kind);
}

void PLHouseRecordOnlineRequest::sendRecords(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
