// Settlement-quote trail replies: a record exactly for an object result, texts never missing, the
// trail present exactly for an array with one step per object, and a record that reads back to
// itself.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "approvals/PLHomeApprovaResultModel.h"
#include "platform/os/Value.h"

namespace {

void trail(const os::Value& result) {
  const auto record = PLHomeApprovaResultModel::fromResult(result);
  FUZZ_CHECK((record != nullptr) == result.is_object(), "a record exactly for an object");
  if (!record) return;
  const os::Value& steps = os::member(result, "feeQuoteApproves");
  FUZZ_CHECK(record->feeQuoteApproves.has_value() == steps.is_array(),
             "a trail exactly for an array");
  if (record->feeQuoteApproves) {
    FUZZ_CHECK(record->feeQuoteApproves->size() == fuzz::objectsIn(steps), "one step per object");
    for (const auto& step : *record->feeQuoteApproves)
      FUZZ_CHECK(step != nullptr, "no empty steps");
  }
  const os::Value written = record->toDictionary();
  FUZZ_CHECK(written.contains("taskNum") && written["taskNum"].is_string(), "texts always written");
  fuzz::roundTrip<PLHomeApprovaResultModel>(result);
  fuzz::roundTrip<ApprovalResultListModel>(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = os::parseJSON(fuzz::bytes(data, size));
  if (!reply) return 0;
  trail(*reply);
  // The result as the request layer hands it on: the envelope's "result".
  if (reply->is_object() && reply->contains("result")) trail((*reply)["result"]);
  return 0;
}
