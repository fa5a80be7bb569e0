#pragma once
// One entry of an area table or of an address path. A code of PLCIFNoChoiceCode marks the
// "暂不选择" entry, which ends an address at its level.
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// An area table as its owner and every chooser share it: the national tables hold thousands of
// records, and a chooser is built at each opening, so it takes the table itself rather than a
// copy of its records. Never changed once shared; never null.
using PLAddressTable = std::shared_ptr<const std::vector<std::shared_ptr<PLAddressModel>>>;

// A table of its own for the given records.
inline PLAddressTable PLShareAddressTable(std::vector<std::shared_ptr<PLAddressModel>> records) {
  return std::make_shared<const std::vector<std::shared_ptr<PLAddressModel>>>(std::move(records));
}
