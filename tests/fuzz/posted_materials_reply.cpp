// Answers of the room material upload as the room check reads them: the unids of the accepted
// rows, taken in order from the dictionaries listed under "hi_online_inspect_room_materials" that
// carry a "unid" text. Any other shape yields none, and never a unid the answer does not hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "online_check/PLCheckOnlineRoomViewController.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = os::parseJSON(fuzz::bytes(data, size));
  if (!answer) return 0;
  // The request layer hands over the envelope's result; a bare value is tried as one too.
  const os::Value result =
      answer->is_object() && answer->contains("result") ? (*answer)["result"] : *answer;
  const auto unids = PLCheckOnlineRoomViewController::acceptedUnids(result);
  if (!result.is_object() || !result.contains("hi_online_inspect_room_materials") ||
      !result["hi_online_inspect_room_materials"].is_array()) {
    FUZZ_CHECK(unids.empty(), "no list, no unids");
    return 0;
  }
  std::vector<std::string> expected;
  for (const auto& element : result["hi_online_inspect_room_materials"])
    if (element.is_object() && element.contains("unid") && element["unid"].is_string())
      expected.push_back(element["unid"].get<std::string>());
  FUZZ_CHECK(unids == expected, "the unid texts of the listed dictionaries, in order");
  return 0;
}
