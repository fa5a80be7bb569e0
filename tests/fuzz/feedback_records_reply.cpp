// Feedback-records replies: records come only from a dictionary result, one per object element of
// its "feedbackList" array, and each writes an object that reads back to itself.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "account/PLPersonalHandel.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const auto records = PLPersonalHandel::feedbackRecordsFromResult(*result);
  FUZZ_CHECK(records.has_value() == result->is_object(), "records exactly from a dictionary");
  if (!records) return 0;
  const auto list = result->find("feedbackList");
  const bool hasList = list != result->end() && list->is_array();
  const auto objects = hasList ? std::count_if(list->begin(), list->end(),
                                               [](const auto& e) { return e.is_object(); })
                               : 0;
  FUZZ_CHECK(static_cast<std::ptrdiff_t>(records->size()) == objects,
             "one record per object element");
  for (const auto& record : *records) {
    FUZZ_CHECK(record != nullptr, "no empty records");
    fuzz::roundTrip<PLFeedbackListModel>(record->toDictionary());
  }
  return 0;
}
