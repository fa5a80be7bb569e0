#pragma once
// For now a stand-in for one row of a quote's project classification, as the classification
// look-up answers it: its id and name and whether the user picked it. The quote feature gives it
// its full fields; rows are read from and turned into key-values by the record mapper.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLEngineeringModel final : public PLModel<PLEngineeringModel> {
 public:
  std::optional<std::string> id;
  std::optional<std::string> name;
  bool isSelected = false;

  static Fields fields() { return {PL_FIELD(id), PL_FIELD(name), PL_FIELD(isSelected)}; }
};
