/*
 * Sends customer-visit requests and turns their replies into typed results, and condenses a change
 * log into three display texts. The request type travels with the call: it picks the row of the
 * kind table on the way out and the branch of resultOf on the way back. changeLogSummary is a
 * separate step that works on the records resultOf produced, without sending anything.
 */
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"

#include <set>

#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "customers/portrait/PLPortraitPaths.h"
#include "foundation/net/PLRequest.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"

namespace {

using VisitType = PLPropertyFileCustomerVisitHandel::RequestType;

// One request per call, its row picked from the kind table.
class PLCustomerVisitRequest final : public PLRequest {
 public:
  PLCustomerVisitRequest(std::shared_ptr<PLRequestRootModel> body, VisitType type)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, static_cast<std::int64_t>(type));
  }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

 private:
  // A new request type needs a row here as well as a case in pathOf and in resultOf. The paths
  // here and in pathOf must stay the same.
  static constexpr PLRequestKind kKinds[] = {
      {static_cast<std::int64_t>(VisitType::AddCustomerVisitRequest), PLInsertVisitCustPath,
       PLRequestVerb::Post, PLBodyStyle::Json},
      {static_cast<std::int64_t>(VisitType::QueryVistCustListRequest), PLQueryVisitCustListPath,
       PLRequestVerb::Get, PLBodyStyle::Json},
      {static_cast<std::int64_t>(VisitType::GetTagOperLogByCustomerId),
       PLTagOperLogByCustomerIdPath, PLRequestVerb::Post, PLBodyStyle::Json},
  };
};

// Puts the separator only before a part that follows some text: {"A", "B"} gives "A、B". An empty
// leading part would leave no trace, which is why callers first replace missing names with
// visitNameOrNone.
std::string visitJoined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += "、";
    out += part;
  }
  return out;
}

std::string visitNameOrNone(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) ? std::string("无") : *text;
}

}  // namespace

const char* PLPropertyFileCustomerVisitHandel::pathOf(RequestType type) {
  switch (type) {
    case RequestType::AddCustomerVisitRequest:
      return PLInsertVisitCustPath;
    case RequestType::QueryVistCustListRequest:
      return PLQueryVisitCustListPath;
    case RequestType::GetTagOperLogByCustomerId:
      return PLTagOperLogByCustomerIdPath;
  }
  // Reached only by a value outside the enumeration, since each named type returns above.
  return PLTagOperLogByCustomerIdPath;
}

void PLPropertyFileCustomerVisitHandel::requestWithModel(
    const std::shared_ptr<PLCustomerVisitCommonRequestModel>& model, RequestType type,
    Success success, Failure failure) const {
  OS_ASSERT_MAIN_THREAD();
  // Without a model nothing is sent, and neither block is called.
  if (!model) return;
  auto request = std::make_shared<PLCustomerVisitRequest>(model, type);
  request->send(
      [type, success](const os::Value& result) {
        if (success) success(resultOf(type, result));
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(PLString::isNilOrEmpty(message) ? std::string("请求失败") : *message);
      });
}

PLPropertyFileCustomerVisitHandel::Result PLPropertyFileCustomerVisitHandel::resultOf(
    RequestType type, const os::Value& result) {
  Result out;
  switch (type) {
    case RequestType::AddCustomerVisitRequest:
      // Any other reply, such as an object or null, leaves the id empty and still counts as a
      // success.
      if (result.is_string() || result.is_number()) pl_mapping::readText(out.visitId, result);
      break;
    case RequestType::QueryVistCustListRequest:
      out.list = result;
      break;
    case RequestType::GetTagOperLogByCustomerId:
      if (!result.is_array()) break;
      // The list is created before the loop, so an empty array gives an empty change log, while a
      // reply that is no array leaves it nullopt. Items that are not objects are skipped.
      out.changeLog.emplace();
      for (const auto& item : result)
        if (item.is_object())
          out.changeLog->push_back(PLCustomerVisitUpdateModel::fromDictionary(item));
      break;
  }
  return out;
}

std::optional<PLPropertyFileCustomerVisitHandel::Summary>
PLPropertyFileCustomerVisitHandel::changeLogSummary(const Entries& entries) {
  if (entries.empty()) return std::nullopt;
  Summary summary;
  const auto& first = entries.front();
  // The time comes from the first entry alone. If that entry is null the text stays empty; later
  // entries are not searched for a time.
  summary.updateTime =
      first ? PLString::timeWithTimeIntervalString(first->operTime, "yyyy-MM-dd HH:mm:ss")
            : std::string();
  std::vector<std::string> customers;
  // The set removes repeated tag names across all entries and sorts them by their bytes. Entries
  // with the tags {"B", "A"} and {"A"} give "A、B", whatever order they arrive in.
  std::set<std::string> tags;
  for (const auto& entry : entries) {
    if (!entry) continue;
    customers.push_back(visitNameOrNone(entry->objName));
    // The customer is added before this check, so an entry without a usable change list still
    // shows its customer.
    if (!entry->changeData.is_array()) continue;
    for (const auto& item : entry->changeData)
      if (item.is_object())
        tags.insert(visitNameOrNone(PLCustomerVisitChangeDataModel::fromDictionary(item)->tagName));
  }
  summary.customers = visitJoined(customers);
  summary.content = visitJoined(std::vector<std::string>(tags.begin(), tags.end()));
  return summary;
}
