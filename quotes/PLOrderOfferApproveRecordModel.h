#pragma once
// One row of the quote approval lists, also their request body. For now the quote it names.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOrderOfferApproveRecordModel final
    : public PLModel<PLOrderOfferApproveRecordModel, PLRequestRootModel> {
 public:
  std::optional<std::string> offerId;

  static Fields fields() { return {PL_FIELD(offerId)}; }
};
