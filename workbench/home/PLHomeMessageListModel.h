#pragma once
// One message of the message centre, as the message list's reply carries it. Every field is text
// except the id; the codes are read as integers by whoever shows them.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeMessageListModel : public PLModel<PLHomeMessageListModel> {
 public:
  std::optional<int64_t> Id;
  std::optional<std::string> orderTitle;    // the mission's title
  std::optional<std::string> sendTime;      // shown as it comes
  std::optional<std::string> information;   // the message text
  std::optional<std::string> msgType;       // 1, 2, 6 or another type
  std::optional<std::string> isApprove;     // 1: approved
  std::optional<std::string> autoActivate;  // 1: the customer was activated automatically
  std::optional<std::string> msgStatus;     // 0: not read yet
  std::optional<std::string> progressReportId;
  std::optional<std::string> orderId;

  static Fields fields() {
    return {
        PL_FIELD(Id, "id"),     PL_FIELD(orderTitle), PL_FIELD(sendTime),
        PL_FIELD(information),  PL_FIELD(msgType),    PL_FIELD(isApprove),
        PL_FIELD(autoActivate), PL_FIELD(msgStatus),  PL_FIELD(progressReportId),
        PL_FIELD(orderId),
    };
  }
};
