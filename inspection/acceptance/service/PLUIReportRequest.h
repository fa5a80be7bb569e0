#pragma once
// The report of a system's stage, sent by e-mail or answered with its address: the body to
// "/yqxcka/cka/app/report-download" as a JSON POST. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUIReportRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Report = 1 };

  explicit PLUIReportRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchUIReportByModel(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Report, "/yqxcka/cka/app/report-download", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
