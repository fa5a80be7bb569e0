#pragma once
// The check-acceptance upload request: the collected rows (PLUIRequestModel) to
// "/yqxcka/cka/app/orders/upload" as a JSON POST. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUICkaDataInsertRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Upload = 1 };

  explicit PLUICkaDataInsertRequest(std::shared_ptr<PLRequestRootModel> body);
  void uploadUIRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Upload, "/yqxcka/cka/app/orders/upload", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
