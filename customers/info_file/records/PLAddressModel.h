#pragma once
// One entry of an area table or of an address path. A code of PLCIFNoChoiceCode marks the
// "暂不选择" entry, which ends an address at its level.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

inline constexpr const char* PLCIFNoChoiceCode = "999999";
inline constexpr const char* PLCIFNoChoiceName = "暂不选择";

class PLAddressModel final : public PLModel<PLAddressModel> {
 public:
  std::optional<std::string> code;
  std::optional<std::string> name;
  std::optional<std::string> cityCode;
  std::optional<std::string> provinceCode;

  static Fields fields() {
    return {PL_FIELD(code), PL_FIELD(name), PL_FIELD(cityCode), PL_FIELD(provinceCode)};
  }
};
