#pragma once
// The check-acceptance refresh request: the watermark body to "/yqxcka/cka/app/orders/download"
// as a JSON POST. One start per request.
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUICkaDataUpdateRequest final : public PLRequest {
 public:
  explicit PLUICkaDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchUIRequest(Success success, Failure failure);
};
