#pragma once
// One row of the approval centre's lists: a problem transfer or a settlement quote, pending or
// decided. Every field reads the JSON key of its own name.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeApproveCommonModel final : public PLModel<PLHomeApproveCommonModel> {
 public:
  std::int64_t handoverId = 0;
  // The transfer's problem order, or the settlement quote's order.
  std::int64_t orderId = 0;
  std::int64_t id = 0;
  std::int64_t applicantId = 0;
  std::optional<std::string> applicantTimeStr;
  std::optional<std::string> approverTimeStr;
  std::optional<std::string> status;  // transfer: "1" passed, anything else refused
  std::optional<std::string> handoverUnitName;
  std::optional<std::string> approverName;
  std::optional<std::string> applicantName;
  std::optional<std::string> orderTitle;
  std::optional<std::string> approveStatus;
  std::int64_t quoteApproveId = 0;
  std::int64_t quoteId = 0;
  std::optional<std::string> quoteStatus;  // "B" in approval, "C" approved, "D" refused
  std::optional<std::string> quoteTime;
  std::optional<std::string> quoter;
  std::optional<std::string> quoterName;
  std::optional<std::string> taskId;
  std::optional<std::string> taskNum;
  std::optional<std::string> taskTitle;
  std::optional<std::string> taskType;

  static Fields fields() {
    return {
        PL_FIELD(handoverId),     PL_FIELD(orderId),          PL_FIELD(id),
        PL_FIELD(applicantId),    PL_FIELD(applicantTimeStr), PL_FIELD(approverTimeStr),
        PL_FIELD(status),         PL_FIELD(handoverUnitName), PL_FIELD(approverName),
        PL_FIELD(applicantName),  PL_FIELD(orderTitle),       PL_FIELD(approveStatus),
        PL_FIELD(quoteApproveId), PL_FIELD(quoteId),          PL_FIELD(quoteStatus),
        PL_FIELD(quoteTime),      PL_FIELD(quoter),           PL_FIELD(quoterName),
        PL_FIELD(taskId),         PL_FIELD(taskNum),          PL_FIELD(taskTitle),
        PL_FIELD(taskType),
    };
  }
};
