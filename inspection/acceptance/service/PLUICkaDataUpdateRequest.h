#pragma once
// The check-acceptance refresh request: the watermark body to "/yqxcka/cka/app/orders/download"
// as a JSON POST. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUICkaDataUpdateRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Download = 1 };

  explicit PLUICkaDataUpdateRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchUIRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Download, "/yqxcka/cka/app/orders/download", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
