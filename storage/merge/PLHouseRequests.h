#pragma once
// The house-inspection requests that the offline engine and the batch lists send. Each serves
// one start; the path is fixed when the request is made.
#include <memory>

#include "foundation/net/PLRequest.h"

// The account's batch list, "app/hi/hiManage/getHiBatchByAppAccount", sent as form fields. The
// path is set only when a body is given.
class PLHouseGetHiBatchRequest final : public PLRequest {
 public:
  explicit PLHouseGetHiBatchRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchHouseHiBatchInfoData(Success success, Failure failure);
};

// The incremental refresh, "/app/hi/hiManage/hiDataUpdate", JSON body.
class PLHouseHiDataUpdateRequest final : public PLRequest {
 public:
  explicit PLHouseHiDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchRequest(Success success, Failure failure);
};

// The upload of changed rows and of online-check materials, "/app/hi/hiManage/hiDataInsert",
// JSON body.
class PLHouseHiDataInsertRequest final : public PLRequest {
 public:
  explicit PLHouseHiDataInsertRequest(std::shared_ptr<PLRequestRootModel> body);
  void uploadRequest(Success success, Failure failure);
};

// The cost check before a problem order is deleted, "/app/hi/adjust/csOrderDelCostCheck", JSON
// body.
class PLHouseProblemDelCostCheckRequest final : public PLRequest {
 public:
  explicit PLHouseProblemDelCostCheckRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchRequest(Success success, Failure failure);
};
