/*
 * Sets up the chooser's requests in two ways: by type, which picks a table entry, or by body
 * alone, which leaves the path to the caller.
 */
#include "missions/list/records/PLMissionChoosePropertyRequest.h"

#include "missions/list/records/PLMissionEditRequestModel.h"
#include "platform/os/Format.h"

PLMissionChoosePropertyRequest::PLMissionChoosePropertyRequest(
    std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {}

PLMissionChoosePropertyRequest::PLMissionChoosePropertyRequest(
    std::int64_t type, std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  // Narrowing first means a type such as 5 still finds the Rooms entry.
  setupKind(kKinds, type == ProjectAndStage ? ProjectAndStage : Rooms);
}

std::shared_ptr<PLMissionChoosePropertyRequest> PLMissionChoosePropertyRequest::roomListRequest(
    std::int64_t buildingId, const std::optional<std::string>& unit, std::int64_t floor) {
  auto body = PLMissionEditRequestModel::model();
  body->ID = os::format("%ld", buildingId);
  body->unitId = unit;
  // Floor 3 travels as "3"; for 0 the field stays unset and so is not sent.
  if (floor != 0) body->floors = os::format("%ld", floor);
  return std::make_shared<PLMissionChoosePropertyRequest>(Rooms, std::move(body));
}
