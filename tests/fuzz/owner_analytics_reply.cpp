// Owner dashboard answers through both services' reading, for every kind of the owner service and
// for the project service: one record per object element of an array, of the kind's class, none
// for any other result or for a kind without a reader; every record writes itself back. The owner
// lists' reading of a room (the "," splitter, the owner lines, the row height) holds for every
// owner record.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "analytics/PLHomePockertZServerProjectHandel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "analytics/PLHomePocketZServerPropertyModel.h"
#include "analytics/PLPocketZOwnerLines.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  std::size_t objects = 0;
  if (result->is_array())
    for (const auto& element : *result) objects += element.is_object() ? 1 : 0;

  for (std::uint64_t kind = 0; kind <= 17; ++kind) {
    const auto records = PLHomePocketZServerOwnerHandel::recordsOf(kind, *result);
    FUZZ_CHECK(records.size() == (kind <= 15 ? objects : 0), "one record per object");
    for (const auto& record : records) {
      FUZZ_CHECK(record != nullptr, "no empty records");
      if (kind == 5) {
        FUZZ_CHECK(dynamic_cast<PLHomePocketZServerPropertyModel*>(record.get()), "counts");
      } else if (kind >= 6 && kind <= 14) {
        auto* owners = dynamic_cast<PLHomePocketZServerPropertyDetailModel*>(record.get());
        FUZZ_CHECK(owners, "owners");
        for (const auto& piece : PLPocketZSplitList(owners->custName))
          FUZZ_CHECK(!piece.empty() && piece.find(',') == std::string::npos, "whole pieces");
        const auto lines = PLPocketZOwnerText(owners->custName, owners->custPhone, true);
        const auto joined = PLPocketZOwnerText(owners->custName, owners->custPhone, false);
        FUZZ_CHECK(lines.size() == joined.size() + (lines.empty() ? 0 : 1) &&
                       lines.compare(0, joined.size(), joined) == 0,
                   "the two texts differ in the last line feed only");
        const double height = PLPocketZOwnerRowHeight(owners->custPhone);
        FUZZ_CHECK(height == 87 || height == 103 || height == 119, "one of three heights");
      } else {
        auto* row = dynamic_cast<PLHomePocketZServerOwnersurveyOwnerModel*>(record.get());
        FUZZ_CHECK(row, "statistic rows");
        for (const auto& city : row->subCityArray) FUZZ_CHECK(city != nullptr, "no empty cities");
      }
      (void)record->toDictionary();
    }
  }

  const auto projects = PLHomePockertZServerProjectHandel::recordsOf(*result);
  FUZZ_CHECK(projects.size() == objects, "one project record per object");
  for (const auto& project : projects) (void)project->toJSONString();
  return 0;
}
