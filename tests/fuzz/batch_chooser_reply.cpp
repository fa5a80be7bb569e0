// Batch chooser replies: the rows under the batch type's key, one per object element; nothing
// when the key is missing or not a list.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "rectification/PLChooseBactchViewController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  for (std::uint64_t type : {0u, 1u}) {
    const char* key = type == 0 ? "batch" : "batchByAppAccount";
    const auto rows = PLChooseBactchViewController::batchesOf(*result, type);
    const bool listed = result->is_object() && result->contains(key) && (*result)[key].is_array();
    FUZZ_CHECK(rows.has_value() == listed, "rows exactly when the key holds a list");
    if (!rows) continue;
    std::size_t objects = 0;
    for (const auto& element : (*result)[key]) objects += element.is_object() ? 1 : 0;
    FUZZ_CHECK(rows->size() == objects, "one row per object");
    for (const auto& row : *rows) FUZZ_CHECK(row, "no empty row");
  }
  return 0;
}
