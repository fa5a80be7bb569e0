#pragma once
// The house-inspection requests that the offline engine and the batch lists send. Each serves
// one start; the kind, and with it the path, is fixed when the request is made.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

// The kinds of the house-inspection requests, one per path.
enum PLHouseRequestKind : std::int64_t {
  PLHouseBatchListKind = 1,            // "app/hi/hiManage/getHiBatchByAppAccount", form fields
  PLHouseDataUpdateKind = 2,           // "/app/hi/hiManage/hiDataUpdate", JSON body
  PLHouseDataInsertKind = 3,           // "/app/hi/hiManage/hiDataInsert", JSON body
  PLHouseProblemDelCostCheckKind = 4,  // "/app/hi/adjust/csOrderDelCostCheck", JSON body
  PLHouseRecordDeliveryKind = 5,       // "/app/hi/recordOnline/delivery", JSON array
  PLHouseRecordReceptionKind = 6,      // "/app/hi/recordOnline/reception", JSON array
};

// The account's batch list. The kind is taken only when a body is given; without one the request
// fails without being sent.
class PLHouseGetHiBatchRequest final : public PLRequest {
 public:
  explicit PLHouseGetHiBatchRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchHouseHiBatchInfoData(Success success, Failure failure);
};

// The incremental refresh.
class PLHouseHiDataUpdateRequest final : public PLRequest {
 public:
  explicit PLHouseHiDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchRequest(Success success, Failure failure);
};

// The upload of changed rows and of online-check materials.
class PLHouseHiDataInsertRequest final : public PLRequest {
 public:
  explicit PLHouseHiDataInsertRequest(std::shared_ptr<PLRequestRootModel> body);
  void uploadRequest(Success success, Failure failure);
};

// The cost check before a problem order is deleted.
class PLHouseProblemDelCostCheckRequest final : public PLRequest {
 public:
  explicit PLHouseProblemDelCostCheckRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchRequest(Success success, Failure failure);
};

// The delivery or reception status records of rooms, sent as one JSON array; the kind is
// PLHouseRecordDeliveryKind or PLHouseRecordReceptionKind.
class PLHouseRecordOnlineRequest final : public PLRequest {
 public:
  PLHouseRecordOnlineRequest(Records records, std::int64_t kind);
  void sendRecords(Success success, Failure failure);
};
