/*
 * Holds one past approval as plain data, and its fields() list ties the members to JSON keys of
 * the same names. It has no behaviour of its own.
 */
#pragma once
// One earlier approval of a settlement-quote line, as the server describes a line's history.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeQuoteApproveHistorysModel final : public PLModel<PLHomeQuoteApproveHistorysModel> {
 public:
  // Amounts, prices and counts are plain text here, while PLHomeQuoteApproveDetailsModel holds its
  // amounts and prices as PLDecimal, so values can't pass between the two without conversion.
  std::optional<std::string> amount;
  std::optional<std::string> approveAmount;
  // Not optional, so an id that was never filled reads as 0.
  std::int64_t approveId = 0;
  std::optional<std::string> approveNum;
  std::optional<std::string> approvePriceExcludeTax;
  std::optional<std::string> approvePriceIncludeTax;
  std::optional<std::string> approveTime;
  std::optional<std::string> approver;
  std::optional<std::string> approverName;
  std::optional<std::string> num;
  std::optional<std::string> priceExcludeTax;
  std::optional<std::string> priceIncludeTax;
  std::optional<std::string> protocolItemId;
  std::optional<std::string> quoteDetailId;

  static Fields fields() {
    return {
        PL_FIELD(amount),
        PL_FIELD(approveAmount),
        PL_FIELD(approveId),
        PL_FIELD(approveNum),
        PL_FIELD(approvePriceExcludeTax),
        PL_FIELD(approvePriceIncludeTax),
        PL_FIELD(approveTime),
        PL_FIELD(approver),
        PL_FIELD(approverName),
        PL_FIELD(num),
        PL_FIELD(priceExcludeTax),
        PL_FIELD(priceIncludeTax),
        PL_FIELD(protocolItemId),
        PL_FIELD(quoteDetailId),
    };
  }
};
