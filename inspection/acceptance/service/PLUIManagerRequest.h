#pragma once
// The project-manager query: the body to "/yqxcka/cka/app/project-manager" as a JSON POST. One
// start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLUIManagerRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { ProjectManager = 1 };

  explicit PLUIManagerRequest(std::shared_ptr<PLRequestRootModel> body);
  void fetchProjectManager(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {ProjectManager, "/yqxcka/cka/app/project-manager", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
