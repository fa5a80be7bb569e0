#pragma once
// Delivered houses with and without defects. Rates are percentage texts without the sign; a
// missing key leaves 0 or no text.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseNoDefectModel final : public PLModel<PLHouseNoDefectModel> {
 public:
  std::int64_t defectNum = 0;
  std::int64_t noDefectNum = 0;
  std::optional<std::string> defectRate;
  std::optional<std::string> noDefectRate;

  static Fields fields() {
    return {PL_FIELD(defectNum), PL_FIELD(noDefectNum), PL_FIELD(defectRate),
            PL_FIELD(noDefectRate)};
  }
};
