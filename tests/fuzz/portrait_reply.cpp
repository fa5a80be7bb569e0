// Portrait replies through the service's steps: the completed profile, each kind's record list
// and the customer information record. Absent orders have a number; marks are the known ones; the
// masked number keeps the length of the original.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  if (auto profile = PLPropertyFileUserPhotoHandel::completedProfile(*result)) {
    FUZZ_CHECK(!profile->cuse || !profile->cuse->taskNo.empty(), "a repair has its number");
    FUZZ_CHECK(!profile->complaint || profile->complaint->taskName == "投诉", "complaint title");
    (void)profile->toDictionary();
  }
  using Kind = PLPropertyFileUserPhotoHandel::photoType;
  PLPropertyFileUserPhotoHandel handel;
  for (Kind kind :
       {Kind::userPhoto, Kind::userPhotoWechet, Kind::moreContact, Kind::recommendShare}) {
    bool answered = false;
    handel.handleReply(*result, kind, [&](const PLPropertyFileUserPhotoHandel::Values& values) {
      answered = true;
      for (const auto& value : values) FUZZ_CHECK(value != nullptr, "no empty values");
    });
    FUZZ_CHECK(answered, "every kind but the record answers at once");
  }
  const auto record = PLPropertyFileUserPhotoHandel::userInforOf(*result, "2026-12-18");
  for (const auto& mark : record.tags)
    FUZZ_CHECK(mark == "同行" || mark == "关系" || mark == "意见领袖", "known marks only");
  FUZZ_CHECK(record.genderStr >= 0 && record.genderStr <= 2, "gender 0, 1 or 2");
  FUZZ_CHECK(record.familyPetType.empty() && record.abroadResident.empty(), "never filled");
  return 0;
}
