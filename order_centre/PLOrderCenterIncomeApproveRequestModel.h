#pragma once
// The body of the income-change approval query: the approval process whose result is fetched.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLOrderCenterIncomeApproveRequestModel final
    : public PLModel<PLOrderCenterIncomeApproveRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> progressId;

  static Fields fields() { return {PL_FIELD(progressId)}; }
};
