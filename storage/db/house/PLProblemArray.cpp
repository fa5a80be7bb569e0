/*
 * Answers questions about a list of problems by scanning it in memory. Both counting functions
 * hand countBy a pointer to the field to compare, so they share one loop, while the search for
 * extra positions does its own scan. Null entries in the list are skipped throughout.
 */
#include "storage/db/house/PLProblemArray.h"

#include <algorithm>
#include <optional>

#include "platform/os/Format.h"

namespace {

os::Value countBy(const PLArray::ProblemRows& problems, const std::vector<std::string>& keys,
                  std::optional<std::string> PLProblemlogModel::*field) {
  // Two problems in "ZT10" and one in "ZT20", counted for "ZT10" and "ZT30", give "2" and "0"; the
  // "ZT20" one is not reported. A problem whose field is empty equals no key.
  os::Value counts = os::Value::object();
  for (const auto& key : keys) {
    const auto n = std::count_if(problems.begin(), problems.end(), [&](const auto& problem) {
      return problem && (*problem).*field == key;
    });
    counts[key] = os::format("%lu", static_cast<std::uint64_t>(n));
  }
  return counts;
}

}  // namespace

namespace PLArray {

os::Value statusCountArrayWithStatusArray(const ProblemRows& problems,
                                          const std::vector<std::string>& statuses) {
  return countBy(problems, statuses, &PLProblemlogModel::status);
}

os::Value positionCountArrayWithPositionArray(const ProblemRows& problems,
                                              const std::vector<std::string>& positionIds) {
  return countBy(problems, positionIds, &PLProblemlogModel::position_id);
}

std::vector<std::string> queryExtraPositionIdsWithCommonPositionIds(
    const ProblemRows& problems, const std::vector<std::string>& positionIds) {
  std::vector<std::string> extra;
  for (const auto& problem : problems) {
    if (!problem || !problem->position_id) continue;
    // With "7" given, problems at 7, 9 and 9 yield "9", "9".
    if (std::find(positionIds.begin(), positionIds.end(), *problem->position_id) ==
        positionIds.end())
      extra.push_back(*problem->position_id);
  }
  return extra;
}

}  // namespace PLArray
