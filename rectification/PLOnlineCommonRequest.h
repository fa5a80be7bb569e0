#pragma once
// The online rectification requests, one path per request type. For now the dispatch of
// problems to a repair worker (type 26) and the application to transfer a problem to another unit
// (type 16). A type outside the table has no path, and such a
// request fails without being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLOnlineCommonRequest final : public PLRequest {
 public:
  enum Type : std::int64_t { OrderDeliverAdd = 16, DispatchOrder = 26 };

  PLOnlineCommonRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t type);
  // A POST of the body as JSON.
  void fetchProblemOnlineGetOrdersInfoData(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {OrderDeliverAdd, "/app/hi/orderDeliver/add", PLRequestVerb::Post, PLBodyStyle::Json},
      {DispatchOrder, "/api/hi/hiOrder/batchDispatchOrder", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
