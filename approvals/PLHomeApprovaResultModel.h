#pragma once
// A settlement quote with its approval trail, as the trail request answers it. Every field reads
// the JSON key of its own name; texts start as "" so that a missing key shows nothing, and the
// trail stays absent (not empty) when the answer carries no "feeQuoteApproves" array.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

// One step of the trail.
class ApprovalResultListModel final : public PLModel<ApprovalResultListModel> {
 public:
  std::string approveTime;
  std::string message;
  std::string status;  // "0" and "1": not yet handled
  std::string approverName;
  std::string approveRole;
  std::string dataType;  // "A" an approval step, "Q" drawn with name and time only
  std::string statusText;
  std::string approverId;

  static Fields fields() {
    return {
        PL_FIELD(approveTime), PL_FIELD(message),  PL_FIELD(status),     PL_FIELD(approverName),
        PL_FIELD(approveRole), PL_FIELD(dataType), PL_FIELD(statusText), PL_FIELD(approverId),
    };
  }
};

class PLHomeApprovaResultModel final : public PLModel<PLHomeApprovaResultModel> {
 public:
  std::string taskType;
  std::string taskId;
  std::string taskNum;
  std::string taskTitle;
  std::string stageName;
  std::string roomName;
  std::string quoteStatus;  // "B" in approval, "C" approved, "D" refused, else waiting
  std::string quoterName;
  std::string quoteTime;
  std::string settlementStartDate;  // date-time text; the date is the part before the first blank
  std::string settlementEndDate;
  std::string responsibilityPartyNames;
  std::optional<std::vector<std::shared_ptr<ApprovalResultListModel>>> feeQuoteApproves;

  // The record of a trail answer's "result"; nullptr when the result is not an object.
  static std::shared_ptr<PLHomeApprovaResultModel> fromResult(const os::Value& result) {
    return result.is_object() ? fromDictionary(result) : nullptr;
  }

  static Fields fields() {
    return {
        PL_FIELD(taskType),          PL_FIELD(taskId),
        PL_FIELD(taskNum),           PL_FIELD(taskTitle),
        PL_FIELD(stageName),         PL_FIELD(roomName),
        PL_FIELD(quoteStatus),       PL_FIELD(quoterName),
        PL_FIELD(quoteTime),         PL_FIELD(settlementStartDate),
        PL_FIELD(settlementEndDate), PL_FIELD(responsibilityPartyNames),
        PL_FIELD(feeQuoteApproves),
    };
  }
};
