#pragma once
// A mission's quote as the phone saves or submits it. A new quote carries no "id"; price is a
// JSON number with exactly the total's digits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/text/PLDecimal.h"
#include "quotes/PLApproveRecordModel.h"

class PLMissonOfferModel final : public PLModel<PLMissonOfferModel, PLRequestRootModel> {
 public:
  std::optional<std::string> ID;  // "id"
  std::optional<std::string> orderId;
  // "1" draft, "2" submitted.
  std::optional<std::string> status;
  std::optional<PLDecimal> price;
  // The classification tree as compact JSON text.
  std::optional<std::string> offerDetailJson;
  // Proof image keys joined by ",".
  std::optional<std::string> approveCredentials;
  std::optional<std::vector<std::shared_ptr<PLApproveRecordModel>>> approveRecordList;

  static Fields fields() {
    return {PL_FIELD(ID, "id"),         PL_FIELD(orderId),
            PL_FIELD(status),           PL_FIELD(price),
            PL_FIELD(offerDetailJson),  PL_FIELD(approveCredentials),
            PL_FIELD(approveRecordList)};
  }
};
