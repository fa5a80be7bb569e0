#pragma once
// The second-line requests: the account's batch list ("/yqxcka/rx/app/getBatchListByAppAccount",
// a GET whose query carries the body's set fields), the refresh
// ("/yqxcka/rx/app/getRxCkaUpdateData", a PLmodifyRXModel body) and the upload
// ("/yqxcka/rx/app/upload", a PLRXRequestModel body), the last two JSON POSTs. One start per
// request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLRXRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { BatchList = 0, Refresh = 1, Upload = 2 };

  PLRXRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  void fetchRXBatchInfoData(Success success, Failure failure);
  void refreshRXBatchInfoData(Success success, Failure failure);
  void updateRXBatchInfoData(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {BatchList, "/yqxcka/rx/app/getBatchListByAppAccount", PLRequestVerb::Get},
      {Refresh, "/yqxcka/rx/app/getRxCkaUpdateData", PLRequestVerb::Post, PLBodyStyle::Json},
      {Upload, "/yqxcka/rx/app/upload", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
