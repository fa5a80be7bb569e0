#pragma once
// One like of a ranking entry: the engineer who gave it and that engineer's head image.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLRankingListLikeListModel final : public PLModel<PLRankingListLikeListModel> {
 public:
  std::optional<std::string> engineerName;
  std::optional<std::string> headImg;  // head-image path

  static Fields fields() { return {PL_FIELD(engineerName), PL_FIELD(headImg)}; }
};
