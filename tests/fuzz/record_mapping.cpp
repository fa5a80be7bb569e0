// Records read from reply JSON: the mapper's lenient reading of any shape into real records, and
// the promise that a record written out reads back to the same record.
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "foundation/device/PLJPushModel.h"
#include "foundation/net/PLHeadModel.h"
#include "foundation/session/PLLoginModel.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/storage_client/PLTokenModel.h"
#include "platform/os/Value.h"

namespace {

// Equal as JSON: the same members with the same values, in any order (a record writes the
// values it derives after its fields, and the same values read back in the fields' places).
template <typename Record>
void mapInto(const os::Value& input) {
  const auto record = Record::fromDictionary(input);
  FUZZ_CHECK(record != nullptr, "a record for every dictionary");
  const os::Value written = record->toDictionary();
  FUZZ_CHECK(written.is_object(), "a record writes an object");
  const os::Value again = Record::fromDictionary(written)->toDictionary();
  FUZZ_CHECK(fuzz::sameMembers(again, written), "a written record reads back to itself");
  (void)os::parseJSON(record->toJSONString());

  // By property name: every member of the input offered to the field of the same name.
  if (input.is_object()) {
    auto byName = Record::model();
    for (const auto& [name, value] : input.items()) {
      if (byName->setValueForKey(name, value)) (void)byName->valueForKey(name);
    }
    (void)byName->toDictionary();
  }
  for (const auto& element : Record::fromArray(input)) (void)element->toDictionary();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  mapInto<PLUserModel>(*input);
  mapInto<PLLoginModel>(*input);
  mapInto<PLTokenModel>(*input);
  mapInto<PLJPushModel>(*input);
  mapInto<PLHeadModel>(*input);
  return 0;
}
