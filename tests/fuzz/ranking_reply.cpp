// Ranking replies: a board's entries and own entry, and an entry's likes. Entries come only from
// an array under "rankList" (one per element), the own entry only from a non-empty object, likes
// only from the objects of "engineerList".
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "workbench/ranking/PLRankingListHandle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const bool object = result->is_object();
  const auto entries = PLRankingListHandle::entriesFromResult(*result);
  const auto list = object ? result->find("rankList") : result->end();
  const bool hasList = object && list != result->end() && list->is_array();
  FUZZ_CHECK(entries.has_value() == hasList, "entries exactly when there is a list");
  if (entries) {
    FUZZ_CHECK(entries->size() == list->size(), "one entry per element");
    for (const auto& e : *entries) {
      FUZZ_CHECK(e != nullptr, "no empty entries");
      (void)e->toDictionary();
    }
  }
  if (auto mine = PLRankingListHandle::myRankFromResult(*result)) {
    FUZZ_CHECK(object && (*result)["myRank"].is_object() && !(*result)["myRank"].empty(),
               "an own entry only from a non-empty object");
    (void)mine->toDictionary();
  }
  const auto likes = PLRankingListHandle::likesFromResult(*result);
  if (!object) FUZZ_CHECK(likes.empty(), "no likes without an object");
  for (const auto& like : likes) (void)like->toDictionary();
  return 0;
}
