/*
 * Turns the kind of mission and the signed-in user's rights into a page layout, then answers for
 * that layout how many pages it has and which action type each holds; the two switches must
 * describe the same pages.
 */
#include "missions/detail/views/PLMissionActionPages.h"

#include "missions/list/PLMissionUserRoles.h"

namespace PLMissionActionPages {

bool isRepair(const PLMissionDetailInfoModel* detail) {
  const std::string type = detail ? detail->orderType.value_or("") : "";
  return type.empty() || type == "维修";
}

using PLMissionUserRoles::userHas;
using PLMissionUserRoles::userSupportsFee;

Layout layoutFor(bool repair) {
  if (!repair) return Layout::NotRepair;
  if (!userSupportsFee()) return Layout::RepairNoFee;
  return userHas("AP07") ? Layout::RepairFeeAP07 : Layout::RepairFee;
}

std::int64_t pageCount(Layout layout) {
  switch (layout) {
    case Layout::NotRepair:
      return 2;
    case Layout::RepairFeeAP07:
      return 3;
    default:
      return 4;
  }
}

// A negative page counts as page 0. In RepairFee pages 2 and 3 give types 3 and 4, because plans
// have no page there.
std::uint64_t actionTypeOfPage(Layout layout, std::int64_t page) {
  const auto p = static_cast<std::uint64_t>(page < 0 ? 0 : page);
  switch (layout) {
    case Layout::NotRepair:
      return p == 0 ? 0 : 4;
    case Layout::RepairNoFee:
      return p == 3 ? 4 : p;
    case Layout::RepairFee:
      return p == 2 ? 3 : p == 3 ? 4 : p;
    case Layout::RepairFeeAP07:
      return p == 2 ? 4 : p;
  }
  return p;
}

}  // namespace PLMissionActionPages
