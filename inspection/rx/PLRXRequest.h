#pragma once
// The second-line requests of the offline engine; the body picks the path: a refresh body
// (PLmodifyRXModel) "/yqxcka/rx/app/getRxCkaUpdateData", an upload body (PLRXRequestModel whose
// `requsteTpye` is not 0) "/yqxcka/rx/app/upload"; any other body leaves the path unset. One
// start per request.
#include <memory>

#include "foundation/net/PLRequest.h"

class PLRXRequest final : public PLRequest {
 public:
  explicit PLRXRequest(std::shared_ptr<PLRequestRootModel> body);
  // A JSON POST of the body.
  void updateRXBatchInfoData(Success success, Failure failure);
};
