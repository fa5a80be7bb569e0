#pragma once
// A settlement quote as its detail answer gives it. The lists stay JSON objects as they came: the
// approval screen decodes feeQuoteDetails itself, into display lines and into body lines. Money is
// the server's number unconverted (fen), kept exactly.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "foundation/text/PLDecimal.h"
#include "platform/os/Value.h"

class PLHomeQuoteApproveModel final : public PLModel<PLHomeQuoteApproveModel> {
 public:
  os::Value feeQuoteApproves;
  os::Value feeQuoteAttachments;
  os::Value feeQuoteDetails;
  os::Value feeQuoteImages;
  std::optional<double> taxRate;  // a fraction: 9 % is 0.09
  std::optional<PLDecimal> amount;
  std::optional<PLDecimal> approveAmount;
  std::optional<std::string> quoteTime;
  std::optional<std::string> quoterName;
  std::int64_t quoteId = 0;
  std::optional<std::string> projectCompanyName;
  std::optional<std::string> quoteRemark;
  // Sent back unchanged with the decision.
  std::optional<std::string> lastModifiedTime;

  static Fields fields() {
    return {
        PL_FIELD(feeQuoteApproves),
        PL_FIELD(feeQuoteAttachments),
        PL_FIELD(feeQuoteDetails),
        PL_FIELD(feeQuoteImages),
        PL_FIELD(taxRate),
        PL_FIELD(amount),
        PL_FIELD(approveAmount),
        PL_FIELD(quoteTime),
        PL_FIELD(quoterName),
        PL_FIELD(quoteId),
        PL_FIELD(projectCompanyName),
        PL_FIELD(quoteRemark),
        PL_FIELD(lastModifiedTime),
    };
  }
};
