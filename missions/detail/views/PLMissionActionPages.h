#pragma once
// Which follow-up pages a mission's detail has, left to right, and the action type of each page
// (0 contacts, 1 dispatches, 2 plans, 3 quotes, 4 progress reports). Chosen by whether the mission
// is a repair and by the signed-in user's fee support and "AP07" role; the action lists and the
// content view's tab strip both go by it.
#include <cstdint>

#include "missions/detail/records/PLMissionDetailInfoModel.h"

namespace PLMissionActionPages {

enum class Layout {
  NotRepair,      // contacts, reports
  RepairNoFee,    // contacts, dispatches, plans, reports
  RepairFee,      // contacts, dispatches, quotes, reports
  RepairFeeAP07,  // contacts, dispatches, reports
};

// A repair: the type "维修" or no type at all.
bool isRepair(const PLMissionDetailInfoModel* detail);
// The layout of a repair (by the user) or of any other mission.
Layout layoutFor(bool repair);
std::int64_t pageCount(Layout layout);
std::uint64_t actionTypeOfPage(Layout layout, std::int64_t page);

}  // namespace PLMissionActionPages
