#pragma once
// Received houses with and without defects. Rates are percentage texts without the sign; a
// missing key leaves 0 or no text.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseFlawReceptionModel final : public PLModel<PLHouseFlawReceptionModel> {
 public:
  std::int64_t flawReceptionNum = 0;
  std::int64_t noFlawReceptionNum = 0;
  std::optional<std::string> flawReceptionRate;
  std::optional<std::string> noFlawReceptionRate;

  static Fields fields() {
    return {PL_FIELD(flawReceptionNum), PL_FIELD(noFlawReceptionNum), PL_FIELD(flawReceptionRate),
            PL_FIELD(noFlawReceptionRate)};
  }
};
