#pragma once
// One entry of the building / unit / floor / room chooser, from the four lists of the building
// tree. A floor names its unit by buildingIdAndUnit, a room its floor by buildingIdAndUnitAndFloor.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLFloorModel final : public PLModel<PLFloorModel> {
 public:
  bool isSelect = false;  // chosen in the chooser
  std::optional<std::string> buildingId;
  std::optional<std::string> buildingName;
  std::optional<std::string> unit;
  std::optional<std::string> buildingIdAndUnit;
  std::optional<std::string> floor;
  std::optional<std::string> floorCount;
  std::optional<std::string> buildingIdAndUnitAndFloor;
  std::optional<std::string> roomNum;

  static Fields fields() {
    return {
        PL_FIELD(isSelect),          PL_FIELD(buildingId),
        PL_FIELD(buildingName),      PL_FIELD(unit),
        PL_FIELD(buildingIdAndUnit), PL_FIELD(floor),
        PL_FIELD(floorCount),        PL_FIELD(buildingIdAndUnitAndFloor),
        PL_FIELD(roomNum),
    };
  }
};
