#pragma once
// The mission details of the demo back-end: every mission a demo list shows opens a detail of its
// own. The fixtures hold one detail ("cs/task/getTaskInfo" without "when"); from it each listed
// mission gets a reply of its own with the list row's number, title, status, type, rooms or
// public area and times, its description, requester and deadlines, the problem and companies
// the row names, its progress reports and letters moved to its own dates (none before the work
// has started), and the room or public area (with its ids) its "new task" starts from. A mission
// made while the host runs (a row a list makes from each kept request, DemoKept.h) opens a
// detail made the same way from its row; the fixtures answer its follow-up lists (contacts,
// dispatches, plans, quotes) by its id, through a "when" of the form DemoServers.h gives.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/host/DemoKept.h"
#include "platform/os/Value.h"

namespace DemoMissionDetails {

constexpr const char* kDetailPath = "cs/task/getTaskInfo";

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

// The details of the missions that the lists' rows made from kept requests show.
class KeptMissions final {
 public:
  // Reads the fixtures' detail and the kept-row elements of the mission lists among `replies`.
  explicit KeptMissions(const std::vector<os::Value>& replies);
  // The detail body of the mission `id` as a kept row shows it now; nullopt when none does.
  std::optional<os::Value> detail(const std::string& id, DemoKept& kept) const;

 private:
  os::Value pattern_;                                      // the fixtures' detail body
  std::vector<std::pair<os::Value, os::Value>> elements_;  // [element], the reply's "names"
};

}  // namespace DemoMissionDetails
