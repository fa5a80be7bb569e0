// Owner dashboard answers through both services' reading, for every kind of the owner service and
// for the project service: one record per object element of an array, of the kind's class, none
// for any other result or for a kind without a reader; every record writes itself back.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "analytics/PLHomePockertZServerProjectHandel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "analytics/PLHomePocketZServerPropertyModel.h"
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
        FUZZ_CHECK(dynamic_cast<PLHomePocketZServerPropertyDetailModel*>(record.get()), "owners");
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
