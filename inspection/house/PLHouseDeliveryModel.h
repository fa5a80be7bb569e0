#pragma once
// The rooms of a formal-delivery batch: delivered, not delivered and waiting for acceptance.
// Rates are percentage texts without the sign; a missing key leaves 0 or no text.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseDeliveryModel final : public PLModel<PLHouseDeliveryModel> {
 public:
  std::int64_t deliveryNum = 0;
  std::int64_t nonDeliveryNum = 0;
  std::int64_t waitConfirmDelivery = 0;
  std::int64_t roomNum = 0;
  std::optional<std::string> deliveryRate;
  std::optional<std::string> nonDeliveryRate;
  std::optional<std::string> waitConfirmDeliveryRate;

  static Fields fields() {
    return {
        PL_FIELD(deliveryNum),
        PL_FIELD(nonDeliveryNum),
        PL_FIELD(waitConfirmDelivery),
        PL_FIELD(roomNum),
        PL_FIELD(deliveryRate),
        PL_FIELD(nonDeliveryRate),
        PL_FIELD(waitConfirmDeliveryRate),
    };
  }
};
