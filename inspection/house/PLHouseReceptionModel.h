#pragma once
// The rooms of a site-opening batch: received and not received. Rates are percentage texts
// without the sign; a missing key leaves 0 or no text.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseReceptionModel final : public PLModel<PLHouseReceptionModel> {
 public:
  std::int64_t roomNum = 0;
  std::int64_t receptionNum = 0;
  std::int64_t nonReceptionNum = 0;
  std::optional<std::string> receptionRate;
  std::optional<std::string> nonReceptionRate;

  static Fields fields() {
    return {
        PL_FIELD(roomNum),       PL_FIELD(receptionNum),     PL_FIELD(nonReceptionNum),
        PL_FIELD(receptionRate), PL_FIELD(nonReceptionRate),
    };
  }
};
