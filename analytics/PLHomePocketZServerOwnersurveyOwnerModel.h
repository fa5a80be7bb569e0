#pragma once
// One statistic row of the owner dashboards: a category (owner type, age bracket, gender,
// province, city ...) with its owner count and its place in the category's fixed list. The views
// read `dimField`, `dimCount` and `serialno` from the server and keep their own display state in
// the last four fields.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLHomePocketZServerOwnersurveyOwnerModel final
    : public PLModel<PLHomePocketZServerOwnersurveyOwnerModel> {
 public:
  std::string dimField;
  std::optional<std::int64_t> dimCount;
  std::optional<std::int64_t> serialno;  // counted from 1
  float ratioPercent = 0;                // 0 ... 1, computed by the views
  bool isOpen = false;                   // a province row of the city ranking shows its cities
  double rowHeight = 0;
  std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>> subCityArray;

  static Fields fields() {
    return {PL_FIELD(dimField), PL_FIELD(dimCount),  PL_FIELD(serialno),    PL_FIELD(ratioPercent),
            PL_FIELD(isOpen),   PL_FIELD(rowHeight), PL_FIELD(subCityArray)};
  }
};
