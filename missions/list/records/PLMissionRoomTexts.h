#pragma once
// The room texts of a mission-list row, shared by the services that build rows for the mission
// lists: several rooms show as the first room's name with their number, and their requesters and
// room numbers joined with ";"; one room shows its own texts; no room leaves the texts empty.
#include <memory>

#include "missions/list/records/PLMissionListModel.h"
#include "platform/os/Value.h"

// Sets the row's roomFullName, servicerFullName and roomNum to "" and then, when the dictionary's
// "roomList" is a non-empty array, to the rooms' texts. Returns the first room (the one whose
// building the row takes), or null when there is none.
std::shared_ptr<PLMissionListModel> PLFillMissionRoomTexts(PLMissionListModel& row,
                                                           const os::Value& dictionary);
