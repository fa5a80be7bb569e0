// Home answers and the stored copies read back from the per-user files: the engineer and
// administrator home records, the function items, the satisfaction lists and the property-file
// choice. Satisfaction lists come back in ascending display order; a choice holds level keys only.
// A period's rate, read as the ring's number, is finite and 0 unless the whole text is a number.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "manager_home/PLHomeAdminTimeSubView.h"
#include "platform/os/Value.h"
#include "workbench/home/PLAppFuncListModel.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

void checkRate(const std::string& text) {
  const double value = PLHomeAdminRateValue(text);
  FUZZ_CHECK(std::isfinite(value), "a finite ring value");
  const bool blankFirst = !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
  FUZZ_CHECK(!blankFirst || value == 0, "a leading blank reads as 0");
  FUZZ_CHECK(text.find_first_of("0123456789") != std::string::npos || value == 0,
             "no digits reads as 0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkRate(fuzz::bytes(data, size));
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  (void)PLHomeOtherModel::fromDictionary(*result)->toDictionary();
  const auto administrator = PLHomeResultModel::fromDictionary(*result);
  (void)administrator->toDictionary();
  for (const auto& period : {administrator->oneWeek, administrator->oneMonth,
                             administrator->aQuarterOf, administrator->oneYear}) {
    if (!period) continue;
    for (const auto& rate :
         {period->repairGroupRate, period->warrantyCompletionRate, period->complaintGroupRate,
          period->complaintCompletionRate, period->activateGroup, period->activateArea})
      if (rate) checkRate(*rate);
  }
  for (const auto& item : PLAppFuncListModel::fromArray(*result)) {
    FUZZ_CHECK(item != nullptr, "no empty function items");
    FUZZ_CHECK(item->funcName != "瑞克看板", "the board's name is general without an owner");
  }

  const auto lists = PLHomeHandel::satisfactionListsFromResult(*result);
  FUZZ_CHECK(lists.has_value() == result->is_object(), "lists exactly for an object");
  if (lists) {
    FUZZ_CHECK(lists->size() <= 2, "only the account and company lists");
    for (const auto& [key, list] : *lists) {
      FUZZ_CHECK(key == "account" || key == "company", "known list keys");
      for (std::size_t i = 1; i < list.size(); ++i)
        FUZZ_CHECK(list[i - 1]->number <= list[i]->number, "ascending display order");
    }
  }

  const auto choice = PLHomeHandel::configProjectInfoData(*result);
  for (const auto& [key, level] : choice) {
    FUZZ_CHECK(level != nullptr, "every level has its record");
    FUZZ_CHECK(key == "companyModel" || key == "projectModel" || key == "stageModel" ||
                   key == "buildingModel" || key == "unitModel" || key == "floorModel",
               "level keys only");
    (void)level->toDictionary();
  }
  return 0;
}
