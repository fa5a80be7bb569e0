// Customer-information replies through the service's reply step for every kind, the changed tags
// of what was taken, and the area tables built with the input as each of the three resources.
// The edited copy pairs every downloaded customer with fresh tags; the no-choice entries lead
// each level, one per entry of the level above.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;

  auto handle = std::make_shared<PLUpdateCIFInfoHandle>();
  FUZZ_CHECK(handle->takeResult(CIFRequestType::CIFTagValues, *input), "definitions answer");
  for (const auto& definition : handle->totalDataArray()) {
    FUZZ_CHECK(definition != nullptr, "no empty definitions");
    (void)definition->toDictionary();
  }
  FUZZ_CHECK(handle->takeResult(CIFRequestType::CIFGetObjTags, *input), "tags answer");
  FUZZ_CHECK(handle->takeResult(CIFRequestType::CIFSetObjTags, *input), "save answers");
  FUZZ_CHECK(!handle->takeResult(CIFRequestType::SearchTagOperLog, *input), "log stays silent");
  const auto& first = handle->customerFirstInfos();
  const auto& last = handle->customerLastInfos();
  FUZZ_CHECK(first.size() == last.size(), "one edited copy per customer");
  for (size_t i = 0; i < first.size(); ++i) {
    FUZZ_CHECK(first[i]->objId == last[i]->objId, "paired by position");
    for (size_t t = 0; t < last[i]->tagData.size(); ++t)
      for (const auto& downloaded : first[i]->tagData)
        FUZZ_CHECK(downloaded != last[i]->tagData[t], "copies share nothing");
  }
  const auto changed = handle->updateChangedInfo();
  FUZZ_CHECK(changed.size() == first.size(), "one entry per customer");
  // Unedited tags all compare equal, unless a later downloaded tag of the same id (a reply may
  // repeat one) overrides the verdict of the first.
  for (size_t i = 0; i < changed.size(); ++i) {
    std::set<decltype(first[i]->tagData[0]->tagId)> ids;
    bool repeated = false;
    for (const auto& tag : first[i]->tagData)
      if (tag) repeated = !ids.insert(tag->tagId).second || repeated;
    if (!repeated) FUZZ_CHECK(changed[i]->tagData.empty(), "nothing edited yet");
  }

  handle->dealLocalDataArray(input, input, input);
  const auto fromFile = [&](const char* name) {
    return PLUpdateCIFInfoHandle::addressListOf(name, input).size();
  };
  FUZZ_CHECK(handle->provincesArray().size() == fromFile("province"), "provinces as listed");
  FUZZ_CHECK(handle->citiesArray().size() == handle->provincesArray().size() + fromFile("cities"),
             "a no-choice city per province");
  FUZZ_CHECK(handle->areasArray().size() == handle->citiesArray().size() + fromFile("areas"),
             "a no-choice district per city");
  for (size_t i = 0; i < handle->provincesArray().size(); ++i)
    FUZZ_CHECK(handle->citiesArray()[i]->code == PLCIFNoChoiceCode, "no-choice cities first");
  FUZZ_CHECK(handle->abroadArray().size() == 23, "the abroad list is fixed");
  return 0;
}
