#pragma once
// A category of the material library. "id" fills ID.
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMaterialModel final : public PLModel<PLMaterialModel> {
 public:
  std::optional<std::string> name;
  // Shown in the category chooser and sent as the search filter.
  std::optional<std::string> classify;
  std::optional<std::string> ID;  // "id"

  static Fields fields() { return {PL_FIELD(name), PL_FIELD(classify), PL_FIELD(ID, "id")}; }

  std::shared_ptr<PLMaterialModel> copy() const { return std::make_shared<PLMaterialModel>(*this); }
};
