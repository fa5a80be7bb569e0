#pragma once
// The mission details of the demo back-end: every mission a demo list shows opens a detail of its
// own. The fixtures hold one detail ("cs/task/getTaskInfo" without "when"), the signed-in
// engineer's; from it each listed mission's detail is made, as it is asked for, from the row a
// list shows for it then: the row's number, title, status, type, rooms or public area and
// times, its description, requester and deadlines, the problem and companies the row names, whose
// it is and where its process stands (engineer, builder engineer, support fee, plan,
// postponement, letters open: a pool order names no engineer), its progress reports and letters
// moved to its own dates (none before the work has started; a row's own "progressReportList" in
// place of the detail's; the reports kept for it either way), and the room or public area (with
// its ids) its "new task" starts from. So a row shown only once something is kept (a grabbed
// order, a task moved on by a saved form) opens a detail of that row. A mission made while the
// host runs (a row a list makes from each kept request, DemoKept.h) opens a detail made the same
// way from its row; the fixtures answer its follow-up lists (contacts, dispatches, plans, quotes)
// by its id, through a "when" of the form DemoServers.h gives.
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

// The details of the missions the lists show: each made, as it is asked for, from the first row
// of its id that a list shows at that moment, in the order of missionLists() (rows a list shows
// only while something is kept, or no longer once it is, and the rows made from kept requests
// included), and with what was kept shown in it (DemoKept.h: the pattern's lists may join the
// kept requests of the mission, "sameAs": ["orderId"]).
class ListedMissions final {
 public:
  // Reads the fixtures' detail (with its "names") and the row elements of the mission lists
  // among `replies`.
  explicit ListedMissions(const std::vector<os::Value>& replies);
  // The detail body of the mission `id` as the lists show it now, for a request with the
  // members `asked`; nullopt when no list shows it.
  std::optional<os::Value> detail(const std::string& id, const os::Value& asked,
                                  DemoKept& kept) const;

 private:
  struct Element {
    os::Value rows;   // [the list's element]
    os::Value names;  // its reply's "names"
    std::string id;   // the row's id; empty for the rows made from kept requests
  };
  os::Value pattern_;       // the fixtures' detail body
  os::Value patternNames_;  // its reply's "names"
  std::vector<Element> elements_;
};

}  // namespace DemoMissionDetails
