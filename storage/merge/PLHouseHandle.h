#pragma once
// The service through which house inspection talks to the server: the account's batch list,
// the incremental refresh, the upload of changed rows and materials, the cost check before a
// problem order is deleted, and the delivery and reception status records of rooms.
//
// Status records made without a network are kept per user and kind in the pending-record file
// "record/<kind>/<account>.text" under Documents (a property-list array, oldest first) and sent
// again, whole, at the next occasion; the file exists only while records wait.
//
// Calls start on the caller's thread (the pending-record file is read and written there: callers
// are screens on the main thread); blocks run where the request layer delivers them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "storage/merge/PLHouseRequestModel.h"

// A delivery or reception status record of a room: {"action", "id", "time"}.
class PLCheckHouseHomeDeliveryRequestModel final
    : public PLModel<PLCheckHouseHomeDeliveryRequestModel> {
 public:
  std::optional<std::string> action;  // the house screens send "doing"
  std::optional<std::string> id;      // the record's id in decimal
  std::int64_t time = 0;              // milliseconds since 1970

  static Fields fields() { return {PL_FIELD(action), PL_FIELD(id), PL_FIELD(time)}; }
};

// Registered by name (PLBatchListService::kClassName) so that the list control below this layer
// can create it.
class PLHouseHandle final : public PLObject, public PLBatchSyncHandle, public PLBatchListService {
 public:
  using Records = std::vector<std::shared_ptr<PLCheckHouseHomeDeliveryRequestModel>>;

  // Batch list (form fields), upload and refresh (JSON): `success` gets the result only when it
  // is a dictionary (otherwise neither block runs); `failure`, when given, the error text.
  void fetchHouseHiBatchInfoDataByModel(std::shared_ptr<PLHouseRequestModel> body, Success success,
                                        Failure failure = {});
  void fetchHouseHiManageDataInsertByModel(std::shared_ptr<PLHouseRequestModel> body,
                                           Success success, Failure failure = {});
  void fetchHouseHiManageDataUpdateByModel(std::shared_ptr<PLBuildingmodifyModel> body,
                                           Success success, Failure failure = {});
  void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
  void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
  // The batch list of the record type (sent as its decimal text), as fetchHouseHiBatchInfoData-
  // ByModel sends it.
  void fetchBatchListWithType(std::int64_t type, Success success, Failure failure) override;
  // Every success gets the result when it is an array, else null.
  void fetchHouseProblemOrderDeleteCostCheck(std::shared_ptr<PLRequestRootModel> body,
                                             Success success, Failure failure);

  // Sends status records as a JSON array to "/app/hi/recordOnline/reception" (kind non-zero) or
  // "/app/hi/recordOnline/delivery" (kind 0).
  static void fetchHouseRecordOnlineDeliveryOrReceptionByType(std::int64_t kind,
                                                              const Records& records,
                                                              std::function<void()> success,
                                                              Failure failure);
  // The pending-record queue of the kind: the waiting records are read, `record` (when given)
  // replaces the first waiting one with its id and action and goes last, and the whole list is
  // written and sent; a successful send removes the file, a failed one keeps it for next time.
  static void updateRecordOnlineDeliveryWithReceptionStatusWithType(
      std::int64_t kind, std::shared_ptr<PLCheckHouseHomeDeliveryRequestModel> record);
};
