/*
 * Turns the answers of the postponement requests into records and maps reasons and states to
 * texts. A fetch builds one request for the given kind, and a decoder shapes the result before the
 * caller's block sees it. The decoders accept a result of the wrong shape and give an empty record
 * or list, so such an answer still counts as a success. One reason table is read in three
 * directions: form texts for the grid, form text to code for sending, code to text for the
 * decision.
 */
#include "missions/detail/postponement/PLMissionAppovalHandle.h"

#include "missions/detail/postponement/PLMissionAppovalRequest.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// Each row sets either formKey or formLiteral and leaves the other null; formText() relies on
// this.
struct Reason {
  const char* code;
  // The form shows the localised text of the key, or the literal text when there is one.
  const char* formKey;
  const char* formLiteral;
  const char* decisionKey;
};

// The form offers "备货" as written, whatever the strings table calls the reason elsewhere.
constexpr Reason kReasons[] = {
    {"ZBY11", "pl_mission_approval_notDealReason_compensation", nullptr,
     "pl_mission_approval_notDealReason_compensation"},
    {"ZBY12", nullptr, "备货", "pl_mission_approval_notDealReason_inventory"},
    {"ZBY13", "pl_mission_approval_notDealReason_weather", nullptr,
     "pl_mission_approval_notDealReason_weather"},
    {"ZBY14", "pl_mission_approval_notDealReason_customer", nullptr,
     "pl_mission_approval_notDealReason_customer"},
};

std::string formText(const Reason& reason) {
  // The literal is tested first, so the null formKey of ZBY12 never reaches PLLocalizedText.
  return reason.formLiteral ? reason.formLiteral : PLLocalizedText(reason.formKey);
}

}  // namespace

void PLMissionAppovalHandle::fetchData(std::int64_t kind,
                                       const std::shared_ptr<PLUnhandleApprovalRequestModel>& body,
                                       std::function<void(const Result&)> success,
                                       Failure failure) {
  auto request = std::make_shared<PLMissionAppovalRequest>(body, kind);
  request->fetchInfoRequest(
      [kind, success = std::move(success)](const os::Value& result) {
        // An empty block is allowed; calling an empty std::function would throw.
        if (!success) return;
        if (kind == PLMissionAppovalRequest::Submit) return success(nullptr);
        success(decisionFromResult(result));
      },
      [failure = std::move(failure)](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

void PLMissionAppovalHandle::fetchApprovalMenbyModel(
    const std::shared_ptr<PLUnhandleApprovalRequestModel>& body, std::int64_t type,
    std::function<void(const People&)> success, Failure failure) {
  auto request = std::make_shared<PLMissionAppovalRequest>(body, type);
  request->fetchInfoRequest(
      [success = std::move(success)](const os::Value& result) {
        if (success) success(approversFromResult(result));
      },
      [failure = std::move(failure)](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

PLMissionAppovalHandle::Result PLMissionAppovalHandle::decisionFromResult(const os::Value& result) {
  return PLMissionApprovalUnhandleResultModel::fromDictionary(
      result.is_object() ? result : os::Value::object());
}

PLMissionAppovalHandle::People PLMissionAppovalHandle::approversFromResult(
    const os::Value& result) {
  People people;
  if (!result.is_object()) return people;
  auto list = result.find("approverList");
  if (list == result.end() || !list->is_array()) return people;
  // Entries that are not objects are skipped: [object, null, object] gives two people. The
  // server's order is kept, and the form preselects the first.
  for (const auto& item : *list)
    if (item.is_object()) people.push_back(PLMissionPropertyInfoModel::fromDictionary(item));
  return people;
}

std::vector<std::string> PLMissionAppovalHandle::reasonFormTexts() {
  std::vector<std::string> texts;
  for (const auto& reason : kReasons) texts.push_back(formText(reason));
  return texts;
}

// Compares shown texts, so it works only while PLLocalizedText returns what it returned when the
// grid was filled. "备货" gives "ZBY12".
std::string PLMissionAppovalHandle::reasonCodeForFormText(const std::string& text) {
  for (const auto& reason : kReasons)
    if (formText(reason) == text) return reason.code;
  return text;
}

std::optional<std::string> PLMissionAppovalHandle::reasonTextForCode(
    const std::optional<std::string>& code) {
  if (!code) return std::nullopt;
  // Uses decisionKey, so ZBY12 shows the strings table's text here and not the form's literal.
  for (const auto& reason : kReasons)
    if (*code == reason.code) return PLLocalizedText(reason.decisionKey);
  return std::nullopt;
}

std::string PLMissionAppovalHandle::approvalStateText(const std::optional<std::string>& status) {
  // The missing status must be caught before the comparison below dereferences it.
  if (!status || status->empty())
    return PLLocalizedText("pl_mission_approval_state_needToApproval");
  if (*status == "1") return PLLocalizedText("pl_common_pass");
  return PLLocalizedText("pl_message_center_applyfor_result_eject");
}
