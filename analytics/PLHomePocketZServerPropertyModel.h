#pragma once
// The property overview counts of a scope (owner-handle kind 5).
#include <cstdint>
#include <optional>

#include "foundation/net/PLRootModel.h"

class PLHomePocketZServerPropertyModel final : public PLModel<PLHomePocketZServerPropertyModel> {
 public:
  std::optional<std::int64_t> multipleNum;
  std::optional<std::int64_t> recommendTwoNum;
  std::optional<std::int64_t> employeeNum;
  std::optional<std::int64_t> iceNum;
  std::optional<std::int64_t> recommendOneNum;
  std::optional<std::int64_t> interpriseNum;
  std::optional<std::int64_t> deductionNum;
  std::optional<std::int64_t> apartmentNum;
  std::optional<std::int64_t> recommendThreeNum;

  static Fields fields() {
    return {PL_FIELD(multipleNum),  PL_FIELD(recommendTwoNum), PL_FIELD(employeeNum),
            PL_FIELD(iceNum),       PL_FIELD(recommendOneNum), PL_FIELD(interpriseNum),
            PL_FIELD(deductionNum), PL_FIELD(apartmentNum),    PL_FIELD(recommendThreeNum)};
  }
};
