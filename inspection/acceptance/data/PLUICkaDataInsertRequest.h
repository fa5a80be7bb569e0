#pragma once
// The check-acceptance upload request: the collected rows (PLUIRequestModel) to
// "/yqxcka/cka/app/orders/upload" as a JSON POST. One start per request.
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUICkaDataInsertRequest final : public PLRequest {
 public:
  explicit PLUICkaDataInsertRequest(std::shared_ptr<PLRequestRootModel> body);
  void uploadUIRequest(Success success, Failure failure);
};
