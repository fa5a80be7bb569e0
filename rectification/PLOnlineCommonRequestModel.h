#pragma once
// The body of the online rectification requests. For now the fields of a dispatch of problems to
// a repair worker, of a transfer application and of the cost check before a house-inspection
// problem is voided; unset fields stay out of the body.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOnlineCommonRequestModel final
    : public PLModel<PLOnlineCommonRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::int64_t> batchId;
  std::optional<std::string> idStrs;  // order ids joined by ","
  std::optional<std::string> repairEngineerId;
  std::optional<std::int64_t> orderId;     // the problem to transfer
  std::optional<std::int64_t> handoverId;  // the unit that is to take it
  std::optional<std::int64_t> approverId;
  std::optional<std::string> problemIds;  // the problems' ids in decimal; the cost check sends one

  static Fields fields() {
    return {PL_FIELD(batchId),   PL_FIELD(idStrs),     PL_FIELD(repairEngineerId),
            PL_FIELD(orderId),   PL_FIELD(handoverId), PL_FIELD(approverId),
            PL_FIELD(problemIds)};
  }
};
