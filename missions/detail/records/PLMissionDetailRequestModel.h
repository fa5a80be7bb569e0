#pragma once
// The body of the mission detail requests. Texts and the order id travel only when set; the two
// integers always travel (0 unless set).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionDetailRequestModel final
    : public PLModel<PLMissionDetailRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> id;
  std::optional<std::string> account;
  std::optional<std::string> lastModifiedTime;
  std::optional<std::int64_t> orderId;
  std::optional<std::string> remark;
  std::optional<std::string> type;
  std::int64_t acceptOrReceiveType = 0;
  std::int64_t isSupportFee = 0;

  static Fields fields() {
    return {
        PL_FIELD(id),     PL_FIELD(account), PL_FIELD(lastModifiedTime),    PL_FIELD(orderId),
        PL_FIELD(remark), PL_FIELD(type),    PL_FIELD(acceptOrReceiveType), PL_FIELD(isSupportFee)};
  }
};
