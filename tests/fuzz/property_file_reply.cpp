// Property-file replies through the service's mappings: rooms and their owners, the room detail,
// and order pages with the texts built from their rooms. Each order row comes from one element
// of "resultList", after the rows it builds on.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "property_files/PLPropertyFileHandel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  for (const auto& room : PLPropertyFileHandel::roomsOfResult(*result)) {
    FUZZ_CHECK(room != nullptr, "no empty rooms");
    (void)room->toDictionary();
  }
  const auto detail = PLPropertyFileHandel::roomDetailOfResult(*result);
  if (detail.room) (void)detail.room->toDictionary();
  for (const auto& owner : detail.owners) (void)owner->toDictionary();

  const PLPropertyFileHandel::Orders earlier = {PLMissionListModel::model()};
  const auto rows = PLPropertyFileHandel::ordersOfResult(*result, earlier);
  FUZZ_CHECK(!rows.empty() && rows.front() == earlier.front(), "earlier rows come first");
  const os::Value& list = os::member(*result, "resultList");
  FUZZ_CHECK(rows.size() <= 1 + (list.is_array() ? list.size() : 0), "one row per element");
  for (const auto& row : rows) {
    FUZZ_CHECK(row != nullptr, "no empty rows");
    if (row->roomList && row->roomList->size() > 1)
      FUZZ_CHECK(row->roomFullName && row->roomFullName->find("个房间") != std::string::npos,
                 "several rooms are counted");
    (void)row->toDictionary();
  }
  return 0;
}
