#pragma once
// A request of the lists of missions that need attention, kept beside the screen that lists them
// although that screen loads through the home order service. Handle type 2 (missions not handled
// yet) has the path "/app/home/getCsNoHandle"; any other type has none, and such a request fails
// without being sent.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"
#include "missions/list/search/PLMissionWillOverTimeListRequestMdoel.h"

class PLMissionWillOverTimeListRequest final : public PLRequest {
 public:
  enum HandleType : std::int64_t { NotHandledYet = 2 };

  // initWithBodyModel:withHandleType:
  PLMissionWillOverTimeListRequest(std::shared_ptr<PLMissionWillOverTimeListRequestMdoel> body,
                                   std::int64_t handleType);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {NotHandledYet, "/app/home/getCsNoHandle"},
  };
};
