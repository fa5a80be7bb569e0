#pragma once
// The mission process requests: the kind picks the path. For now kind 0, a new contact record of
// a mission (a JSON POST). A kind outside the table has no path, and such a request fails without
// being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionProcessRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    NewContact = 0,
  };

  PLMissionProcessRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  std::int64_t type() const { return type_; }
  // Sends by the kind; the success block gets the reply's "result".
  void fetchInfoRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {NewContact, "/cs/task/theNewContact", PLRequestVerb::Post, PLBodyStyle::Json},
  };
  std::int64_t type_;
};
