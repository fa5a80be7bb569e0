// Rectification home and filter replies: the type word of a summary, and the building tree the
// filter keeps: each list led by its "全部" entry (rooms excepted), stored once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "rectification/PLHouseProblemRepairSiftViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  // Bytes that are not JSON end the run here; what follows takes a parsed value of any shape.
  if (!result) return 0;
  const std::string word = PLProblemRepairHomeViewController::typeWord(*result);
  FUZZ_CHECK(word == "工开" || word == "模拟验收" || word == "交付", "one of the three words");

  PLFloorTree tree;
  PLHouseProblemRepairSiftViewController::storeFloorTree(tree, *result);
  const bool object = result->is_object();
  // Only the key's presence counts, not its value: {"unitList": null} must still set hasUnits, and
  // the check further down then wants an array led by 全部. For a reply that is not an object, all
  // four flags must stay false.
  auto holds = [&](const char* key) { return object && result->contains(key); };
  FUZZ_CHECK(tree.hasBuildings == holds("buildingList"), "buildings exactly when answered");
  FUZZ_CHECK(tree.hasUnits == holds("unitList"), "units exactly when answered");
  FUZZ_CHECK(tree.hasFloors == holds("floorList"), "floors exactly when answered");
  FUZZ_CHECK(tree.hasRooms == holds("roomList"), "rooms exactly when answered");
  if (tree.hasBuildings) {
    // The first entry's pointer is tested before it is followed.
    FUZZ_CHECK(!tree.content.buildingList.empty() && tree.content.buildingList[0] &&
                   tree.content.buildingList[0]->buildingName == "全部" &&
                   !tree.content.buildingList[0]->buildingId,
               "the buildings start with 全部, without an id");
  }
  if (tree.hasUnits)
    FUZZ_CHECK(tree.content.unitList.is_array() && tree.content.unitList[0]["unit"] == "全部",
               "the units start with 全部");
  if (tree.hasFloors)
    FUZZ_CHECK(tree.content.floorList.is_array() && tree.content.floorList[0]["floor"] == "全部",
               "the floors start with 全部");
  // Rooms get no leading entry, so an empty array passes here.
  if (tree.hasRooms) FUZZ_CHECK(tree.content.roomList.is_array(), "the rooms are a list");

  // A second answer changes no list already held.
  const auto buildings = tree.content.buildingList.size();
  // Copies, not references: the second call works on the same tree, and a reference would compare
  // each list with itself. The buildings are compared by count alone.
  const os::Value units = tree.content.unitList, floors = tree.content.floorList,
                  rooms = tree.content.roomList;
  // The same reply goes in again. If unitList held 全部 and two units, a call that appended would
  // leave more than three entries and fail the comparison.
  PLHouseProblemRepairSiftViewController::storeFloorTree(tree, *result);
  FUZZ_CHECK(tree.content.buildingList.size() == buildings && tree.content.unitList == units &&
                 tree.content.floorList == floors && tree.content.roomList == rooms,
             "each list is stored once");
  return 0;
}
