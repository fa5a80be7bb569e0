/*
 * Sends the order-centre requests and turns their answers into typed records. A table gives each
 * request type its path and verb; a type not found there stops before sending. On success the raw
 * result goes through recordsFromResult(), whose records replace the stored ones before the
 * caller's block reads them.
 */
#include "order_centre/PLHomeOrderCenterHander.h"

#include <span>
#include <utility>

#include "order_centre/PLOrderCenterListResultModel.h"
#include "order_centre/PLOrderCenterListRoomProjectModel.h"
#include "order_centre/PLOrderCenterScrambleRankingResultModel.h"
#include "order_centre/PLOrderCenterStatisticsTotalModel.h"
#include "platform/os/MainQueue.h"

namespace {

class PLOrderCenterKindRequest final : public PLRequest {
 public:
  PLOrderCenterKindRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
      : PLRequest(std::move(body)) {
    // Looks the type up in the table below; known() then tells from the presence of a URL whether
    // it was found.
    setupKind(kKinds, kind);
  }
  bool known() const { return url().has_value(); }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

 private:
  using H = PLHomeOrderCenterHander;
  // The two summary types share one path and verb. What tells them apart for the server is the
  // body, where the statistics screen sets topType to "cumulative" or "month".
  static constexpr PLRequestKind kKinds[] = {
      {H::kScrambleList, "/app/task/getScrambleList", PLRequestVerb::Post, PLBodyStyle::Json},
      {H::kGrabTheOrder, "/app/task/getfollowUpPersonScramble", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {H::kScrambleRanking, "/app/scramble/accumulativeRankingSnatchOrders", PLRequestVerb::Get},
      {H::kEngineerProjects, "/app/scramble/queryEngineerProjectId", PLRequestVerb::Get},
      {H::kCumulativeSummary, "/app/scramble/queryScrambleSummaryList", PLRequestVerb::Get},
      {H::kMonthSummary, "/app/scramble/queryScrambleSummaryList", PLRequestVerb::Get},
  };
};

// Parses the array as T and moves each pointer into the common record list; dataArrayOf() casts
// them back to T later.
template <typename T>
PLRequest::Records orderCentreRecordsOf(const os::Value& array) {
  PLRequest::Records out;
  for (auto& record : T::fromArray(array)) out.push_back(std::move(record));
  return out;
}

}  // namespace

PLRequest::Records PLHomeOrderCenterHander::recordsFromResult(std::int64_t requestType,
                                                              const os::Value& result) {
  switch (requestType) {
    case kScrambleList: {
      PLRequest::Records orders;
      orders.reserve(20);
      // Checked before indexing, so an answer without the list gives no orders.
      if (!result.is_object() || !result.contains("resultList")) return orders;
      for (auto& order : PLOrderCenterListResultModel::fromArray(result["resultList"])) {
        order->singleTime /= 1000;  // milliseconds to whole seconds, toward zero
        // The remaining time is compared as received, without the division above: 1 stays, 0 and
        // negative values are dropped.
        if (order->orderRemainTime >= 1) orders.push_back(std::move(order));
      }
      return orders;
    }
    case kScrambleRanking:
      return orderCentreRecordsOf<PLOrderCenterScrambleRankingResultModel>(result);
    case kEngineerProjects:
      return orderCentreRecordsOf<PLOrderCenterListRoomProjectModel>(result);
    case kCumulativeSummary:
    case kMonthSummary:
      return orderCentreRecordsOf<PLOrderCenterStatisticsTotalModel>(result);
    default:
      return {};
  }
}

void PLHomeOrderCenterHander::homeOrderCenterGrabTheOrder(std::shared_ptr<PLRequestRootModel> body,
                                                          std::int64_t requestType,
                                                          std::function<void()> success,
                                                          PLRequest::Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLOrderCenterKindRequest>(std::move(body), requestType);
  if (!request->known()) return;
  // The request holds the service until its answer is mapped.
  auto keep = self<PLHomeOrderCenterHander>();
  // Only the success block stores records, so only it needs to hold the service.
  request->send(
      [keep, requestType, success](const os::Value& result) {
        // A grab has no mapping and would yield an empty list, so storing it would wipe the
        // records already held.
        if (requestType != kGrabTheOrder) keep->dataArray_ = recordsFromResult(requestType, result);
        if (success) success();
      },
      [faild](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}
