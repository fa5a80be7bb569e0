#pragma once
// The property chooser's requests, all GETs with the body's set fields in the query. Made with a
// type, it targets the project-and-stage data (type 0) or the room list (any other type); made
// with a body alone, its caller sets the path (building list, units and floors).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRequest.h"

class PLMissionChoosePropertyRequest final : public PLRequest {
 public:
  static constexpr const char* kBuildingListPath = "/yqxbase/api/base/app/queryBuildingList";
  static constexpr const char* kUnitFloorPath = "/yqxbase/api/base/app/queryUnitFloorByBuilding";

  explicit PLMissionChoosePropertyRequest(std::shared_ptr<PLRequestRootModel> body);
  // initWithType:andBodyModel:
  PLMissionChoosePropertyRequest(std::int64_t type, std::shared_ptr<PLRequestRootModel> body);

  // The room list of a building's unit: `id` the building, `unitId` the unit's code and, unless
  // the floor is 0, `floors` the floor; numbers travel as decimal text.
  static std::shared_ptr<PLMissionChoosePropertyRequest> roomListRequest(
      std::int64_t buildingId, const std::optional<std::string>& unit, std::int64_t floor);

 private:
  enum Kind : std::int64_t { ProjectAndStage = 0, Rooms = 1 };
  static constexpr PLRequestKind kKinds[] = {
      {ProjectAndStage, "/yqxbase/api/base/app/getProjectAndStageData", PLRequestVerb::Get},
      {Rooms, "/yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit", PLRequestVerb::Get},
  };
};
