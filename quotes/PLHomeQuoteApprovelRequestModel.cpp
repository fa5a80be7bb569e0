/*
 * Copies a loaded quote into the decision body and writes its tax rate as text.
 */
#include "quotes/PLHomeQuoteApprovelRequestModel.h"

#include <charconv>

// Leaves message, pass and commit untouched; they carry the approver's decision, not the quote's
// data.
void PLHomeQuoteApprovelRequestModel::fillFromQuote(const PLHomeQuoteApproveModel& quote) {
  lastModifiedTime = quote.lastModifiedTime.value_or("");
  quoteId = quote.quoteId;
  taxRate = quote.taxRate ? taxRateText(*quote.taxRate) : "";
  projectCompanyName = quote.projectCompanyName.value_or("");
  quoteDetails = PLHomeQuoteListRequestModel::fromArray(quote.feeQuoteDetails);
}

std::string PLHomeQuoteApprovelRequestModel::taxRateText(double rate) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, rate);
  if (written.ec != std::errc()) return "";
  // to_chars writes no terminating zero, so written.ptr marks the end.
  return std::string(buffer, written.ptr);
}
