/*
 * Adds one optional list of id strings to the base request; fields() names it for the model's
 * field mapping.
 */
#pragma once
// Body of the customers' current tags request.
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"

class PLUpdateCIFCustomerInfoRequestModel final
    : public PLModel<PLUpdateCIFCustomerInfoRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::vector<std::string>> objIds;

  static Fields fields() { return {PL_FIELD(objIds)}; }
};
