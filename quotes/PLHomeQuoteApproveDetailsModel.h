#pragma once
// One line of a settlement quote as the approval screen shows it. Money is the server's number
// unconverted (fen), kept exactly.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "foundation/text/PLDecimal.h"

class PLHomeQuoteApproveDetailsModel final : public PLModel<PLHomeQuoteApproveDetailsModel> {
 public:
  std::optional<PLDecimal> amount;
  std::optional<PLDecimal> approveAmount;
  std::optional<std::string> approveNum;
  std::optional<PLDecimal> approvePriceExcludeTax;
  std::optional<PLDecimal> approvePriceIncludeTax;
  std::optional<std::string> num;
  std::optional<PLDecimal> priceExcludeTax;
  std::optional<PLDecimal> priceIncludeTax;
  std::optional<std::string> protocolItemId;
  std::optional<std::string> quoteDetailId;
  // "1": an agreement line, whose tax-included approved price follows the tax rate.
  std::optional<std::string> isStandard;
  std::optional<std::string> itemName;
  std::optional<std::string> itemNo;
  std::optional<std::string> mainType;
  std::optional<std::string> quoteHis;
  std::optional<std::string> unit;

  static Fields fields() {
    return {
        PL_FIELD(amount),
        PL_FIELD(approveAmount),
        PL_FIELD(approveNum),
        PL_FIELD(approvePriceExcludeTax),
        PL_FIELD(approvePriceIncludeTax),
        PL_FIELD(num),
        PL_FIELD(priceExcludeTax),
        PL_FIELD(priceIncludeTax),
        PL_FIELD(protocolItemId),
        PL_FIELD(quoteDetailId),
        PL_FIELD(isStandard),
        PL_FIELD(itemName),
        PL_FIELD(itemNo),
        PL_FIELD(mainType),
        PL_FIELD(quoteHis),
        PL_FIELD(unit),
    };
  }
};
