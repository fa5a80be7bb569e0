// Quote detail replies: the stored quote with its approval record, and the classification tree of
// its offerDetailJson text with the line totals every row computes from the items' texts; a
// project's approval flow with the amounts its nodes serve; and a page of the approval lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "platform/os/Value.h"
#include "quotes/PLApprovalFlow.h"
#include "quotes/PLEngineeringModel.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"
#include "quotes/PLQuoteLinePricing.h"

namespace {

void priceLine(PLSubClassifyModel& line) {
  for (auto pricing : {PLLinePricing::Plain, PLLinePricing::Roll, PLLinePricing::LabourOnly}) {
    const auto total = PLQuoteLine::total(line, pricing, line.rollAmount);
    if (total) FUZZ_CHECK(total->places() <= 2, "a line total is to the fen");
    const std::string shown = PLQuoteLine::applyTotal(line, total);
    FUZZ_CHECK(line.totalPrice.has_value() == static_cast<bool>(total), "a total is stored");
    FUZZ_CHECK(shown == (total ? total->toString(2) : PLQuoteLine::kNoTotal), "shown as stored");
  }
  auto copy = line.copy();
  PLQuoteLine::applyStartingValues(*copy);
  FUZZ_CHECK(copy->engineeringAmount == line.defaultCount, "starts at defaultCount");
}

// A node's range is open below and closed above, and its bounds are read exactly.
void checkFlow(const os::Value& reply) {
  for (const auto& node : PLApprovalFlow::nodesFromReply(reply)) {
    FUZZ_CHECK(node != nullptr, "no empty flow nodes");
    fuzz::roundTrip<PLApproveRecordModel>(node->toDictionary());
    const auto low = PLQuoteLine::amount(node->amountMin);
    const auto high = PLQuoteLine::amount(node->amountMax);
    if (low && node->amountMin != "0")
      FUZZ_CHECK(!PLApprovalFlow::serves(*node, *low), "open below");
    if (high && node->amountMax != "0" && (node->amountMin == "0" || (low && *high > *low)))
      FUZZ_CHECK(PLApprovalFlow::serves(*node, *high), "closed above");
    auto taken = PLApproveRecordModel::fromDictionary(node->toDictionary());
    PLApprovalFlow::take(*taken);
    FUZZ_CHECK(taken->approveOrder == node->orderBy, "a taken node keeps its place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  if (const auto reply = os::parseJSON(input)) {
    checkFlow(*reply);
    if (reply->is_object() && reply->contains("dataList") && (*reply)["dataList"].is_array()) {
      for (const auto& row : PLOrderOfferApproveRecordModel::fromArray((*reply)["dataList"])) {
        FUZZ_CHECK(row != nullptr, "no empty approval rows");
        fuzz::roundTrip<PLOrderOfferApproveRecordModel>(row->toDictionary());
        if (row->price) FUZZ_CHECK(!row->price->toString(2).empty(), "an amount always shows");
      }
    }
    fuzz::roundTrip<PLMissonOfferDetailModel>(*reply);
    const auto detail = PLMissonOfferDetailModel::fromDictionary(*reply);
    FUZZ_CHECK(detail != nullptr, "always a record");
    for (const auto& node : detail->orderOfferApproveRecords)
      FUZZ_CHECK(node != nullptr, "no empty approval nodes");
    if (detail->offerDetailJson) {
      const auto tree = PLEngineeringModel::treeFromOfferDetailJson(*detail->offerDetailJson);
      const std::string text = PLEngineeringModel::offerDetailJson(tree);
      FUZZ_CHECK(PLEngineeringModel::offerDetailJson(
                     PLEngineeringModel::treeFromOfferDetailJson(text)) == text,
                 "a stored tree reads back to itself");
    }
  }
  // The raw input as the tree text itself, so the engine reaches the line items directly.
  for (const auto& top : PLEngineeringModel::treeFromOfferDetailJson(input)) {
    FUZZ_CHECK(top != nullptr, "no empty classifications");
    for (const auto& sub : top->children) {
      FUZZ_CHECK(sub != nullptr, "no empty sub-classifications");
      for (const auto* list : {&sub->workItemsDataArray, &sub->measureCostDataArray})
        for (const auto& line : *list) priceLine(*line);
      for (const auto& group : sub->children)
        for (const auto& line : group->children) priceLine(*line);
    }
  }
  return 0;
}
