/*
 * Settles the path from the batch type while the request is built, so sending needs no further
 * choice.
 */
#include "rectification/PLOnlineGetBactchReuest.h"

#include <span>

PLOnlineGetBactchReuest::PLOnlineGetBactchReuest(std::shared_ptr<PLRequestRootModel> body,
                                                 std::int64_t batchType)
    : PLRequest(body) {
  // Leaves before setupKind, and batchType_ stays 0 whatever was passed.
  if (!body) return;
  batchType_ = batchType;
  setupKind(kKinds, batchType == 0 ? HouseInspection : Data);
}

void PLOnlineGetBactchReuest::fetchProblemOnlineGetBatchsInfoData(Success success,
                                                                  Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
