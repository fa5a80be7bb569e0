#pragma once
// One entry of the ranking board: the engineer, the company, the score, the likes and the place,
// and whether the signed-in user may still like it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLRankingListCommonModel final : public PLModel<PLRankingListCommonModel> {
 public:
  std::optional<std::string> number;  // the score
  int64_t landStatus = 0;             // 1: not liked yet by the signed-in user
  std::optional<std::string> subordinateCompany;
  std::optional<std::string> subordinateCompanyName;
  std::optional<std::string> headImg;  // object-storage key, listed as a prefix
  int64_t rankId = 0;
  int64_t engineerId = 0;
  std::optional<std::string> engineerName;
  int64_t ranking = 0;  // 1 is first
  int64_t sum = 0;      // likes received

  static Fields fields() {
    return {PL_FIELD(number),
            PL_FIELD(landStatus),
            PL_FIELD(subordinateCompany),
            PL_FIELD(subordinateCompanyName),
            PL_FIELD(headImg),
            PL_FIELD(rankId),
            PL_FIELD(engineerId),
            PL_FIELD(engineerName),
            PL_FIELD(ranking),
            PL_FIELD(sum)};
  }
};
