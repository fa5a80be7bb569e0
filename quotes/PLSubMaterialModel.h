#pragma once
// One material of a quote. Amounts stay text exactly as typed or received; the total is typed by
// the engineer (labour-only pricing), never computed. "id" fills ID, empty for a material typed
// in by hand.
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLSubMaterialModel final : public PLModel<PLSubMaterialModel> {
 public:
  std::optional<std::string> brand;
  std::optional<std::string> classify;
  std::optional<std::string> name;
  std::optional<std::string> specs;
  std::optional<std::string> ID;  // "id"
  std::optional<std::string> useAmount;
  // Tax-inclusive total in yuan.
  std::optional<std::string> totalPrice;

  static Fields fields() {
    return {PL_FIELD(brand),    PL_FIELD(classify),  PL_FIELD(name),      PL_FIELD(specs),
            PL_FIELD(ID, "id"), PL_FIELD(useAmount), PL_FIELD(totalPrice)};
  }

  // A new record with every field of this one; the entry screen edits such copies.
  std::shared_ptr<PLSubMaterialModel> copy() const {
    return std::make_shared<PLSubMaterialModel>(*this);
  }
};
