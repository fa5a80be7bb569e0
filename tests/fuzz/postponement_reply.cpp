// Postponement replies: the decision record of any result (an empty one unless the result is an
// object) with its photo and clip keys, one per usable element, and the approvers of an
// address-book result, one per object element of its "approverList".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "platform/os/Value.h"

namespace {

// A result is read twice, once as a decision record and once as a list of approvers, and the sizes
// of the key lists are compared with counts taken directly from the JSON. This helper does that
// counting and gives 0 for a value that is no array, so such values need no separate case where it
// is called. The decision's own lists are the reference for its keys, while the approvers are
// checked against the raw result.
std::ptrdiff_t countIf(const os::Value& list, bool (*keep)(const os::Value&)) {
  return list.is_array() ? std::count_if(list.begin(), list.end(), keep) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;

  const auto decision = PLMissionAppovalHandle::decisionFromResult(*result);
  FUZZ_CHECK(decision != nullptr, "always a record");
  const auto photos = decision->photoKeys();
  FUZZ_CHECK(photos.has_value() == decision->imgUrlList.is_array(), "photos exactly from a list");
  if (photos) {
    // Usable means a text, even an empty one, or an object whose "imgUrl" is a text. In ["a",
    // {"imgUrl":"b"}, {"imgUrl":1}, 7] that makes two keys.
    const auto usable = countIf(decision->imgUrlList, [](const os::Value& e) {
      if (e.is_string()) return true;
      if (!e.is_object()) return false;
      auto key = e.find("imgUrl");
      return key != e.end() && key->is_string();
    });
    FUZZ_CHECK(static_cast<std::ptrdiff_t>(photos->size()) == usable, "one key per usable photo");
  }
  // Unlike the photo keys, the clip keys are a plain list: a voiceList that is no array gives an
  // empty one.
  const auto clips = decision->voiceKeys();
  // An object counts here whatever its members are, which is looser than the rule for photos.
  const auto elements = countIf(decision->voiceList,
                                [](const os::Value& e) { return e.is_string() || e.is_object(); });
  FUZZ_CHECK(static_cast<std::ptrdiff_t>(clips.size()) == elements, "one key per clip element");
  if (decision->voiceList.is_array()) {
    // Counts usable elements only, since the skipped ones have no key. In [5, "a", {}] the object
    // is the third element but its key is clips[1].
    std::size_t next = 0;
    for (const auto& element : decision->voiceList) {
      if (!element.is_string() && !element.is_object()) continue;
      if (next >= clips.size()) break;
      // Only an object clip must have a non-empty key; a text clip may be empty.
      FUZZ_CHECK(!element.is_object() || !clips[next].empty(), "an object clip has a key");
      ++next;
    }
  }
  // The round trip starts from the record's own dictionary and not from the raw result, so it
  // tests the form the record writes.
  fuzz::roundTrip<PLMissionApprovalUnhandleResultModel>(decision->toDictionary());
  PLMissionAppovalHandle::reasonTextForCode(decision->notDealReason);
  PLMissionAppovalHandle::approvalStateText(decision->approvalStatus);

  const auto approvers = PLMissionAppovalHandle::approversFromResult(*result);
  const auto list = result->is_object() ? result->find("approverList") : result->end();
  // The iterator is dereferenced only after the object test and the comparison with end; a missing
  // "approverList" counts as 0.
  const auto objects = result->is_object() && list != result->end()
                           ? countIf(*list, [](const os::Value& e) { return e.is_object(); })
                           : 0;
  FUZZ_CHECK(static_cast<std::ptrdiff_t>(approvers.size()) == objects, "one approver per object");
  for (const auto& approver : approvers) FUZZ_CHECK(approver != nullptr, "no empty approvers");
  return 0;
}
