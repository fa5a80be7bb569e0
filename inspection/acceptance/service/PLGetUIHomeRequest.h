#pragma once
// The board's figures: the overview for `interval` 0, otherwise the dashboard of that period, as
// a GET with the body's members as query. The path is chosen once, when the request is made.
// One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUIHomeModel;

class PLGetUIHomeRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Overview = 1, Dashboard = 2 };

  explicit PLGetUIHomeRequest(std::shared_ptr<PLUIHomeModel> body);
  void fetchUIHomeData(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Overview, "/yqxcka/cka/app/overview", PLRequestVerb::Get},
      {Dashboard, "/yqxcka/cka/app/dashboard", PLRequestVerb::Get},
  };
};
