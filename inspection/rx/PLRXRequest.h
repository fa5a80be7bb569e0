#pragma once
// The second-line requests of the offline engine, both JSON POSTs of the body: the refresh
// ("/yqxcka/rx/app/getRxCkaUpdateData", a PLmodifyRXModel body) and the upload
// ("/yqxcka/rx/app/upload", a PLRXRequestModel body). One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLRXRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Refresh = 1, Upload = 2 };

  PLRXRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  void updateRXBatchInfoData(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Refresh, "/yqxcka/rx/app/getRxCkaUpdateData", PLRequestVerb::Post, PLBodyStyle::Json},
      {Upload, "/yqxcka/rx/app/upload", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
