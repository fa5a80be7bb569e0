// Message-list replies: a page merged into the list loaded so far. Every element of the merged
// list is a message; page 1 replaces the list, later pages keep it in front, and a reply without
// a list leaves it as it was.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "workbench/PLMessageCenterHandel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const auto current = PLMessageCenterHandel::mergedList(
      {}, 1, os::Value{{"resultList", os::Value::array({os::Value{{"id", 1}}})}});
  for (std::int64_t pageNo : {1, 2}) {
    const auto merged = PLMessageCenterHandel::mergedList(current, pageNo, *result);
    for (const auto& record : merged) {
      FUZZ_CHECK(std::dynamic_pointer_cast<PLHomeMessageListModel>(record) != nullptr,
                 "every element is a message");
      (void)record->toDictionary();
    }
    const auto list = result->is_object() ? result->find("resultList") : result->end();
    const bool hasList = result->is_object() && list != result->end() && list->is_array();
    if (!hasList) {
      FUZZ_CHECK(merged == current, "no list keeps the list");
      continue;
    }
    const std::size_t kept = pageNo >= 2 ? current.size() : 0;
    FUZZ_CHECK(merged.size() == kept + list->size(), "one message per element");
    if (kept) FUZZ_CHECK(merged.front() == current.front(), "later pages append");
  }
  return 0;
}
