#pragma once
// The batch list of online rectification: batch type 0 lists the house-inspection batches, any
// other type the data batches. Always a POST with a JSON body. A request made without a body has
// no path and fails without being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLOnlineGetBactchReuest final : public PLRequest {
 public:
  PLOnlineGetBactchReuest(std::shared_ptr<PLRequestRootModel> body, std::int64_t batchType);
  void fetchProblemOnlineGetBatchsInfoData(Success success, Failure failure);

  std::int64_t batchType() const { return batchType_; }

 private:
  enum Kind : std::int64_t { HouseInspection = 0, Data = 1 };
  static constexpr PLRequestKind kKinds[] = {
      {HouseInspection, "/app/hi/adjust/getHiBatchList", PLRequestVerb::Post, PLBodyStyle::Json},
      {Data, "/app/hi/adjust/getDataBatchListNew", PLRequestVerb::Post, PLBodyStyle::Json},
  };

  std::int64_t batchType_ = 0;
};
