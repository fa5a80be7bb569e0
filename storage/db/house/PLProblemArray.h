#pragma once
// Operations on arrays of problems of a room: counts by state and by position, and the positions
// outside a given set. Stateless; used on the caller's thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/house/PLRealRoomModel.h"

namespace PLArray {

using ProblemRows = std::vector<std::shared_ptr<PLProblemlogModel>>;

// Each given state code mapped to the decimal text of the number of problems in it ("0" too).
os::Value statusCountArrayWithStatusArray(const ProblemRows& problems,
                                          const std::vector<std::string>& statuses);
// Each given position id mapped to the decimal text of the number of problems at it.
os::Value positionCountArrayWithPositionArray(const ProblemRows& problems,
                                              const std::vector<std::string>& positionIds);
// The position id of every problem at a position outside the given ones, in order, repeats
// included; problems without a position id give none.
std::vector<std::string> queryExtraPositionIdsWithCommonPositionIds(
    const ProblemRows& problems, const std::vector<std::string>& positionIds);

}  // namespace PLArray
