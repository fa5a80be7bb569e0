#pragma once
// The mission details of the demo back-end: every mission a demo list shows opens a detail of its
// own. The fixtures hold one detail ("cs/task/getTaskInfo" without "when"); from it each listed
// mission gets a reply of its own with the list row's number, title, status, type, rooms or
// public area and times, its progress reports and letters moved to its own dates (none before
// the work has started), and the room its "new task" starts from.
#include <vector>

#include "platform/os/Value.h"

namespace DemoMissionDetails {

// The lists whose rows open the mission detail: path (without the leading "/") and where the
// rows lie in the reply's body.
struct MissionList {
  const char* path;
  const char* rows;
};
const std::vector<MissionList>& missionLists();

// A detail reply ({"path", "when": {"id"}, "body"}) for each mission the list replies among
// `replies` show, the first row of an id winning; none without the fixtures' own detail.
std::vector<os::Value> detailsOfListedMissions(const std::vector<os::Value>& replies);

}  // namespace DemoMissionDetails
