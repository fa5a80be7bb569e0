/*
 * Reads the problems of one room from the batch control and supplies the disciplines and items to
 * filter them by. It holds no state of its own: each override asks buildingControl() afresh, and
 * without a control the result is nullopt or, for the disciplines, an empty list.
 */
#include "inspection/rx/PLCheckProblemViewController.h"

#include "platform/os/ClassRegistry.h"

#include <algorithm>

namespace {

os::RegisterClass<PLCheckProblemViewController> PLCheckProblemViewControllerRegistration(
    "PLCheckProblemViewController");

}  // namespace

PLCheckProblemViewController::PLCheckProblemViewController() = default;
PLCheckProblemViewController::~PLCheckProblemViewController() = default;

std::optional<PLRXProblemListViewController::Problems>
PLCheckProblemViewController::readProblems() {
  const auto& control = buildingControl();
  if (!control) return std::nullopt;
  const std::string batch = roomField(&PLRXCkaBatchRoom::batch_id);
  const std::string room = roomField(&PLRXCkaBatchRoom::room_id);
  const std::string name = roomField(&PLRXCkaBatchRoom::name);
  std::optional<std::string> assigned;
  // The result is used right after the call, so the query has to run its callback before it
  // returns. A row without major_names sets an empty text, which still selects the query by
  // discipline; only no row at all leads to the other one.
  control->queryCkaBatchEngineerMajorInfo(batch, [&](const auto& rows) {
    if (!rows.empty()) assigned = rows.front()->major_names.value_or("");
  });
  std::optional<Problems> problems;
  const auto take = [&](const Problems& rows) { problems = rows; };
  if (assigned)
    control->queryCkaCheckOrderByMajor(batch, room, name, *assigned, take);
  else
    control->queryCkaCheckOrder(batch, room, name, false, take);
  return problems;
}

std::vector<std::string> PLCheckProblemViewController::majorOptions() {
  std::vector<std::string> names;
  if (const auto& control = buildingControl())
    for (const auto& row : control->allMajorList()) names.push_back(row->major_name.value_or(""));
  return names;
}

std::optional<std::vector<PLRXProblemListViewController::ItemEntry>>
PLCheckProblemViewController::itemOptions(const std::string& major) {
  const auto& control = buildingControl();
  if (!control) return std::nullopt;
  const auto majors = control->allMajorList();
  // An unknown discipline gives nullopt, a known one without items an empty list, so a caller can
  // tell the two apart.
  if (std::none_of(majors.begin(), majors.end(),
                   [&](const auto& row) { return row->major_name.value_or("") == major; }))
    return std::nullopt;
  std::vector<ItemEntry> items;
  for (const auto& row : control->allItemList())
    if (row->major_name.value_or("") == major)
      items.emplace_back(row->item_name.value_or(""), row->equipment_code.value_or(""));
  return items;
}
