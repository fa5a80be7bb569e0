#pragma once
// The approver's decision on a settlement quote, sent as JSON: the opinion, pass or refuse, submit
// or only save, and the approved values of every line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "quotes/PLHomeQuoteApproveModel.h"
#include "quotes/PLHomeQuoteListRequestModel.h"

class PLHomeQuoteApprovelRequestModel final
    : public PLModel<PLHomeQuoteApprovelRequestModel, PLRequestRootModel> {
 public:
  using Lines = std::vector<std::shared_ptr<PLHomeQuoteListRequestModel>>;

  std::optional<std::string> message;
  std::optional<std::string> projectCompanyName;
  bool pass = false;    // pass the quote, or refuse it
  bool commit = false;  // submit the decision, or only save the edited values
  std::optional<Lines> quoteDetails;
  std::int64_t quoteId = 0;
  std::optional<std::string> taxRate;  // the rate as text ("0.09")
  std::optional<std::string> lastModifiedTime;

  static Fields fields() {
    return {
        PL_FIELD(message), PL_FIELD(projectCompanyName), PL_FIELD(pass),
        PL_FIELD(commit),  PL_FIELD(quoteDetails),       PL_FIELD(quoteId),
        PL_FIELD(taxRate), PL_FIELD(lastModifiedTime),
    };
  }

  // Fills the body from a freshly loaded quote: its stamp, id, rate text and company, an absent
  // text or rate as "", and one body line per object of its feeQuoteDetails, as the server sent
  // it.
  void fillFromQuote(const PLHomeQuoteApproveModel& quote);
  // The shortest text that reads back as the same number: 0.09 gives "0.09", 0.1 gives "0.1".
  static std::string taxRateText(double rate);
};
