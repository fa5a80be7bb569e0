#pragma once
// The postponement requests as one stateless service: submitting an application, reading the
// decision on a mission's application, and the approvers to choose from. Also the two tables the
// postponement screens share: the reasons (the text the form shows, the code that is sent, the
// text the decision shows) and the texts of the approval states. Shows nothing itself: failures
// go to the caller with the request layer's text. Blocks run on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionApprovalUnhandleResultModel.h"
#include "missions/detail/records/PLUnhandleApprovalRequestModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"

class PLMissionAppovalHandle final {
 public:
  using People = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;
  using Result = std::shared_ptr<PLMissionApprovalUnhandleResultModel>;
  using Failure = std::function<void(const std::optional<std::string>& message)>;

  // Sends the body as a request of the kind: 0 submits (success gets nullptr, whatever the
  // server answered), any other kind hands over the result mapped into a decision record (an
  // empty record when the result is not an object).
  static void fetchData(std::int64_t kind,
                        const std::shared_ptr<PLUnhandleApprovalRequestModel>& body,
                        std::function<void(const Result&)> success, Failure failure);

  // Sends the body as a request of the kind (callers pass 2, the address book) and hands over
  // the result's "approverList" as records: none when the key is missing or the list is empty.
  static void fetchApprovalMenbyModel(const std::shared_ptr<PLUnhandleApprovalRequestModel>& body,
                                      std::int64_t type, std::function<void(const People&)> success,
                                      Failure failure);

  // The decoders of the answers: the decision record of a result (an empty record when the
  // result is not an object), and the approvers of an address-book result.
  static Result decisionFromResult(const os::Value& result);
  static People approversFromResult(const os::Value& result);

  // ---- the shared tables ----
  // The four reasons as the application form offers them, in order.
  static std::vector<std::string> reasonFormTexts();
  // The code of a reason the form offers; any other text comes back unchanged.
  static std::string reasonCodeForFormText(const std::string& text);
  // What the decision screen and the reminder show for a reason code; none outside the table.
  static std::optional<std::string> reasonTextForCode(const std::optional<std::string>& code);
  // Empty or missing: waiting; "1": passed; anything else: refused.
  static std::string approvalStateText(const std::optional<std::string>& status);
};
