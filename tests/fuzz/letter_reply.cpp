// Maintenance-letter answers: the letter record read from any shape and written back, and the
// contact-row lists, which hold one fresh row per object entry whichever way they are set.
#include <cstdint>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/process/PLMissionPNewLetterRequestModel.h"
#include "platform/os/Value.h"

namespace {

void checkRows(const os::Value& list) {
  PLMissionPNewLetterRequestModel letter;
  letter.setContacterCcList(list);
  FUZZ_CHECK(letter.contacterCcList.has_value() == list.is_array(), "a list exactly for an array");
  if (!letter.contacterCcList) return;
  FUZZ_CHECK(letter.contacterCcList->size() == fuzz::objectsIn(list), "one row per object entry");
  const auto given = *letter.contacterCcList;
  letter.setContacterApproverList(given);
  FUZZ_CHECK(letter.contacterApproverList->size() == given.size(), "rows put back are all kept");
  for (std::size_t i = 0; i < given.size(); ++i) {
    FUZZ_CHECK((*letter.contacterApproverList)[i] != given[i], "rows put back are fresh");
    FUZZ_CHECK(fuzz::sameMembers((*letter.contacterApproverList)[i]->toDictionary(),
                                 given[i]->toDictionary()),
               "a fresh row has the fields of the one given");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  checkRows(*input);
  checkRows(os::member(*input, "contacterCcList"));
  fuzz::roundTrip<PLMissionPNewLetterRequestModel>(*input);
  fuzz::roundTrip<PLMissionPNewLetterRequestModel>(os::member(*input, "result"));
  return 0;
}
