#pragma once
// The board's overview answer: the counts of the four tiles, as texts (numbers in the reply read
// as their decimal text). The two expiry counts are kept but not shown.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUIHomeOverviewModel final : public PLModel<PLUIHomeOverviewModel, PLRequestRootModel> {
 public:
  std::optional<std::string> project;       // projects taking part
  std::optional<std::string> first_batch;   // batches waiting for the initial check
  std::optional<std::string> second_batch;  // batches waiting for the re-check
  std::optional<std::string> third_batch;   // memo items
  std::optional<std::string> will_expire_batch;
  std::optional<std::string> expired_batch;

  static Fields fields() {
    return {PL_FIELD(project),     PL_FIELD(first_batch),       PL_FIELD(second_batch),
            PL_FIELD(third_batch), PL_FIELD(will_expire_batch), PL_FIELD(expired_batch)};
  }
};
