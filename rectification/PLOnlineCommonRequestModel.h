#pragma once
// The body of the online rectification requests. For now the fields of a dispatch of problems to
// a repair worker; unset fields stay out of the body.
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

  static Fields fields() {
    return {PL_FIELD(batchId), PL_FIELD(idStrs), PL_FIELD(repairEngineerId)};
  }
};
