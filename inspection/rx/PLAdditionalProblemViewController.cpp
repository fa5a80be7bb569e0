/*
 * Feeds the inherited problem list from the batch control: one query delivers the room's rows, and
 * the control's complete lists deliver the filter choices. Those lists are read again on each
 * call, so entries that didLoad's fill adds later appear at the next read.
 */
#include "inspection/rx/PLAdditionalProblemViewController.h"

#include "platform/os/ClassRegistry.h"

#include <algorithm>

#include "inspection/rx/PLRXCompleteLists.h"

namespace {

os::RegisterClass<PLAdditionalProblemViewController> PLAdditionalProblemViewControllerRegistration(
    "PLAdditionalProblemViewController");

}  // namespace

PLAdditionalProblemViewController::PLAdditionalProblemViewController() = default;
PLAdditionalProblemViewController::~PLAdditionalProblemViewController() = default;

std::optional<PLRXProblemListViewController::Problems>
PLAdditionalProblemViewController::readProblems() {
  const auto& control = buildingControl();
  if (!control) return std::nullopt;
  std::optional<Problems> problems;
  // The callback writes to a local by reference, so it must run before the query returns. If it
  // never runs, the result stays without a value, which differs from an empty list.
  control->queryCkaCheckOrder(
      roomField(&PLRXCkaBatchRoom::batch_id), roomField(&PLRXCkaBatchRoom::room_id),
      roomField(&PLRXCkaBatchRoom::name), true, [&](const Problems& rows) { problems = rows; });
  return problems;
}

std::vector<std::string> PLAdditionalProblemViewController::majorOptions() {
  std::vector<std::string> names;
  if (const auto& control = buildingControl())
    for (const auto& row : control->completeMajor()) names.push_back(row->major_name.value_or(""));
  return names;
}

std::optional<std::vector<PLRXProblemListViewController::ItemEntry>>
PLAdditionalProblemViewController::itemOptions(const std::string& major) {
  const auto& control = buildingControl();
  if (!control) return std::nullopt;
  const auto majors = control->completeMajor();
  // An unlisted discipline gives no value, while a listed one without items gives an empty list.
  // Null names count as "", as in majorOptions.
  if (std::none_of(majors.begin(), majors.end(),
                   [&](const auto& row) { return row->major_name.value_or("") == major; }))
    return std::nullopt;
  std::vector<ItemEntry> items;
  for (const auto& row : control->completeItem())
    if (row->major_name.value_or("") == major)
      items.emplace_back(row->item_name.value_or(""), std::string());
  return items;
}

void PLAdditionalProblemViewController::didLoad() {
  PLRXCompleteLists::fill(buildingControl(), nullptr);
}
