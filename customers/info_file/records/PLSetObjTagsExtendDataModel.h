#pragma once
// Where a saved edit comes from: a progress report or a customer visit.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLSetObjTagsExtendDataModel final : public PLModel<PLSetObjTagsExtendDataModel> {
 public:
  std::optional<std::string> progressId;
  std::optional<std::string> visitId;

  static Fields fields() { return {PL_FIELD(progressId), PL_FIELD(visitId)}; }
};
