#include "rectification/PLProblemRepairHistoryViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRepairHistoryViewController> houseOnlineScene(
    "HouseOnline", "PLProblemRepairHistoryViewController");
ui::RegisterScene<PLProblemRepairHistoryViewController> mainScene(
    "Main", "PLProblemRepairHistoryViewController");
}  // namespace

PLProblemRepairHistoryViewController::PLProblemRepairHistoryViewController() = default;
PLProblemRepairHistoryViewController::~PLProblemRepairHistoryViewController() = default;
