/*
 * Carries the place of a mission, from project down to room, as optional texts under the fields'
 * own names, so that a part the server left out can be told from an empty one.
 */
#pragma once
// The room, or the public area, of a mission's detail, with its contact.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLRoomDetailMapModel final : public PLModel<PLRoomDetailMapModel> {
 public:
  std::optional<std::string> projectName;
  std::optional<std::string> projectId;
  std::optional<std::string> stageName;
  std::optional<std::string> stageId;
  std::optional<std::string> buildingName;
  std::optional<std::string> buildingId;
  std::optional<std::string> buildingIdAndUnit;
  std::optional<std::string> unit;
  std::optional<std::string> unitName;
  // Unlike the texts around it, this number has no unset state: 0 stands both for a sent zero and
  // for no floor at all.
  std::int64_t floor = 0;
  std::optional<std::string> actualFloor;
  std::optional<std::string> houseNum;
  std::optional<std::string> roomId;
  std::optional<std::string> isProprietor;  // "2" rooms, "1" a public area
  std::optional<std::string> requestSourceType;
  std::optional<std::string> contactManName;
  std::optional<std::string> contactManPhone;
  std::optional<std::string> productType;

  // A field left out of this list is neither read nor written by the mapper, so a new field needs
  // its entry here too.
  static Fields fields() {
    return {
        PL_FIELD(projectName),
        PL_FIELD(projectId),
        PL_FIELD(stageName),
        PL_FIELD(stageId),
        PL_FIELD(buildingName),
        PL_FIELD(buildingId),
        PL_FIELD(buildingIdAndUnit),
        PL_FIELD(unit),
        PL_FIELD(unitName),
        PL_FIELD(floor),
        PL_FIELD(actualFloor),
        PL_FIELD(houseNum),
        PL_FIELD(roomId),
        PL_FIELD(isProprietor),
        PL_FIELD(requestSourceType),
        PL_FIELD(contactManName),
        PL_FIELD(contactManPhone),
        PL_FIELD(productType),
    };
  }
};
