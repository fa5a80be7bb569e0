#pragma once
// One tag of one customer: its id (decimal text), value and display name, each absent until set.
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLDownCIFInfoModel final : public PLModel<PLDownCIFInfoModel> {
 public:
  std::optional<std::string> tagId;
  std::optional<std::string> tagValue;
  std::optional<std::string> tagName;

  // A new record with the same texts; editing one never reaches the other.
  std::shared_ptr<PLDownCIFInfoModel> copy() const {
    auto other = std::make_shared<PLDownCIFInfoModel>();
    other->tagId = tagId;
    other->tagValue = tagValue;
    other->tagName = tagName;
    return other;
  }

  static Fields fields() { return {PL_FIELD(tagId), PL_FIELD(tagValue), PL_FIELD(tagName)}; }
};
