#pragma once
// The problems of a batch by state, as the server counted and rated them. Counts are integers;
// rates are percentage texts without the sign, except defectRate, the average number of defects
// per house. A missing key leaves 0 or no text.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseDefectModel final : public PLModel<PLHouseDefectModel> {
 public:
  std::int64_t abnormalClosingNum = 0;
  std::int64_t afterRectificationNum = 0;  // waiting to be rectified
  std::int64_t alreadyPassedNum = 0;
  std::int64_t hasTheRectificationNum = 0;  // rectified, waiting for the recheck
  std::int64_t haveBeenVoidedNum = 0;
  std::int64_t sendSingleNum = 0;  // not yet dispatched
  std::int64_t problemNum = 0;
  std::optional<std::string> abnormalClosingRate;
  std::optional<std::string> afterRectificationRate;
  std::optional<std::string> alreadyPassedRate;
  std::optional<std::string> defectRate;
  std::optional<std::string> hasTheRectificationRate;
  std::optional<std::string> haveBeenVoidedRate;
  std::optional<std::string> sendSingleRate;

  static Fields fields() {
    return {
        PL_FIELD(abnormalClosingNum),
        PL_FIELD(afterRectificationNum),
        PL_FIELD(alreadyPassedNum),
        PL_FIELD(hasTheRectificationNum),
        PL_FIELD(haveBeenVoidedNum),
        PL_FIELD(sendSingleNum),
        PL_FIELD(problemNum),
        PL_FIELD(abnormalClosingRate),
        PL_FIELD(afterRectificationRate),
        PL_FIELD(alreadyPassedRate),
        PL_FIELD(defectRate),
        PL_FIELD(hasTheRectificationRate),
        PL_FIELD(haveBeenVoidedRate),
        PL_FIELD(sendSingleRate),
    };
  }
};
