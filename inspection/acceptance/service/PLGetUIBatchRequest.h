#pragma once
// The server's list of the user's batches: a GET with the body's members as query (callers send
// an empty body, so no query). Without a body the request has no path and fails unsent. One
// start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLGetUIBatchRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { List = 1 };

  explicit PLGetUIBatchRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchUIBatchInfoData(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {List, "/yqxcka/cka/app/batch/list", PLRequestVerb::Get},
  };
};
