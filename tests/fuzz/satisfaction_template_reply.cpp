// Satisfaction-survey templates: a template is complete exactly when it is an object with an
// array under each of "1" to "4"; a rating's reasons are the object elements of its array, only
// for ratings 1 to 4, and each writes an object that reads back to itself.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "account/PLPersonalSatisfactionTemplateModel.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  bool complete = result->is_object();
  for (int rating = 1; rating <= 4 && complete; ++rating) {
    const auto list = result->find(std::to_string(rating));
    complete = list != result->end() && list->is_array();
  }
  FUZZ_CHECK(PLPersonalSatisfactionTemplateModel::isCompleteTemplate(*result) == complete,
             "complete exactly with arrays under 1 to 4");
  for (std::int64_t rating = -1; rating <= 6; ++rating) {
    const auto reasons = PLPersonalSatisfactionTemplateModel::reasonsOfRating(*result, rating);
    std::ptrdiff_t objects = 0;
    if (rating >= 1 && rating <= 4 && result->is_object()) {
      const auto list = result->find(std::to_string(rating));
      if (list != result->end() && list->is_array())
        objects =
            std::count_if(list->begin(), list->end(), [](const auto& e) { return e.is_object(); });
    }
    FUZZ_CHECK(static_cast<std::ptrdiff_t>(reasons.size()) == objects,
               "one reason per object element of the rating's array");
    for (const auto& reason : reasons) {
      FUZZ_CHECK(reason != nullptr, "no empty reasons");
      fuzz::roundTrip<PLPersonalSatisfactionTemplateModel>(reason->toDictionary());
    }
  }
  return 0;
}
