#pragma once
// The requests of a mission's postponement: submit an application (kind 0), read one (1), and
// the approvers to choose from (2, a GET with the body in the query). Kinds 0 and 1 are JSON
// POSTs. A kind outside the table has no path, and such a request fails without being sent.
// One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionAppovalRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { Submit = 0, Query = 1, Approvers = 2 };

  PLMissionAppovalRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  // GET for the approvers, else POST; the result or the text passes through unchanged.
  void fetchInfoRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Submit, "/cs/task/intNewNoProcessingExamine", PLRequestVerb::Post, PLBodyStyle::Json},
      {Query, "/cs/task/query", PLRequestVerb::Post, PLBodyStyle::Json},
      {Approvers, "/cs/task/queryAddressBook", PLRequestVerb::Get, PLBodyStyle::Json},
  };
};
