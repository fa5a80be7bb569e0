#pragma once
// The approved values of one settlement-quote line in a decision. The price is the server's
// number unconverted (fen) and goes back with the same digits.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "foundation/text/PLDecimal.h"

class PLHomeQuoteListRequestModel final : public PLModel<PLHomeQuoteListRequestModel> {
 public:
  std::int64_t quoteDetailId = 0;
  std::optional<std::string> approveNum;
  std::optional<PLDecimal> approvePriceIncludeTax;

  static Fields fields() {
    return {PL_FIELD(quoteDetailId), PL_FIELD(approveNum), PL_FIELD(approvePriceIncludeTax)};
  }
};
