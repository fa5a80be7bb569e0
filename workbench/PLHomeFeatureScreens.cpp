/*
 * Maps the tag of a tapped view to a newly created, configured screen and leaves pushing it to the
 * caller. The two functions read tags independently: 14 is a mission list in the first and a
 * screen of its own in the second.
 */
#include "workbench/PLHomeFeatureScreens.h"

#include <cstdint>

#include "approvals/PLHomeApproveViewController.h"
#include "missions/list/search/PLMissonWillOvertimeListViewController.h"
#include "workbench/PLPersonalDataPenetrationViewController.h"
#include "workbench/PLPersonnalDataTCSSMissionViewController.h"
#include "workbench/PLPersonnalDataWeekColosedMissionViewController.h"

namespace {
constexpr long kApprovalsTag = 13;
constexpr long kFirstListTag = 9;
}  // namespace

std::shared_ptr<ui::ViewController> PLMissionCounterScreen(long tag) {
  // This has to come before the subtraction, which would turn 13 into list type 4. Tag 10 gives
  // type 1 and tag 14 type 5.
  if (tag == kApprovalsTag) return std::make_shared<PLHomeApproveViewController>();
  // The counters carry tags from 10 on; below 9 the list type would be negative.
  if (tag < kFirstListTag) return nullptr;
  auto list = std::make_shared<PLMissonWillOvertimeListViewController>();
  list->setVcType(static_cast<std::uint64_t>(tag - kFirstListTag));
  return list;
}

std::shared_ptr<ui::ViewController> PLPersonalDataScreen(long tag) {
  switch (tag) {
    case 14:
      return std::make_shared<PLPersonnalDataTCSSMissionViewController>();
    case 15:
      return std::make_shared<PLPersonnalDataWeekColosedMissionViewController>();
    case 16:
    case 17: {
      auto penetration = std::make_shared<PLPersonalDataPenetrationViewController>();
      penetration->setType(tag == 16 ? 0 : 1);
      return penetration;
    }
    default:
      return nullptr;
  }
}
