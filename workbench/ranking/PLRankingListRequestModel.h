#pragma once
// The body of the ranking requests: the board (period, indicator, scope) for a page of the board,
// and the three ids of a like. Unset fields are not sent.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLRankingListRequestModel final
    : public PLModel<PLRankingListRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> dataType;     // "1" weekly board, "2" monthly board
  std::optional<std::string> rankType;     // "1" client satisfaction, "2" close rate, "3" overall
  std::optional<std::string> companyId;    // the user's company; unset for the whole group
  std::optional<std::string> engineerId;   // like: the signed-in engineer
  std::optional<std::string> bEngineerId;  // like: the engineer liked
  std::optional<std::string> bRankId;      // like: the entry liked

  static Fields fields() {
    return {PL_FIELD(dataType),   PL_FIELD(rankType),    PL_FIELD(companyId),
            PL_FIELD(engineerId), PL_FIELD(bEngineerId), PL_FIELD(bRankId)};
  }
};
