#pragma once
// The body of the like list of one ranking entry.
#include <optional>

#include "foundation/net/PLRequestRootModel.h"

class PLRankingListLikeListRequestModel final
    : public PLModel<PLRankingListLikeListRequestModel, PLRequestRootModel> {
 public:
  std::optional<int64_t> bRankId;

  static Fields fields() { return {PL_FIELD(bRankId)}; }
};
