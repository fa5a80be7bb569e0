#pragma once
// Delivery records ("hi_delivery_record") of the current batch: by delivery state, by room, and
// the first visit time of a room's delivery. Opens the current batch's database when created and
// closes it after every operation (it reopens on the next one). Without a database nothing runs
// and no completion is called; a missing table answers an empty list (or NO).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLDeliveryinfoControl : public PLModelControl<PLDeliveryinfoControl> {
 public:
  using Deliveries = std::vector<std::shared_ptr<PLDeliveryModel>>;
  using ListResult = std::function<void(const Deliveries&)>;

  void init() override;
  void setupDB();

  // "JT30" or "JT40": a T0 company gets that state only, any other company both delivered
  // states. Anything else: every other state. Deleted rows never.
  void queryDeliveryInfoByStatus__c(const std::string& statusCode, const ListResult& result);
  // The room's rows that are not deleted.
  void queryDeliveryInfo(std::int64_t roomId, const ListResult& result);
  // Sets the visit time of the room's delivery (the last live row) to now, with flag 2, when it
  // has none yet; answers whether it was written.
  void updateDeliveryVisitTime(std::int64_t roomId, const std::function<void(bool)>& result);

 private:
  // The rows, or nothing when the table is missing.
  Deliveries read(const PLSqlCondition& condition);
};
