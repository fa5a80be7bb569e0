#pragma once
// The answer of the problem-void cost check: an outcome `code` when `success`, otherwise the
// server's refusal in `msg`; `ID` is the problem it concerns.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseInvalidModel final : public PLModel<PLHouseInvalidModel> {
 public:
  bool success = false;
  std::optional<std::string> code;
  std::optional<std::string> msg;
  std::int64_t ID = 0;

  static Fields fields() {
    return {PL_FIELD(success), PL_FIELD(code), PL_FIELD(msg), PL_FIELD(ID, "id")};
  }
};
