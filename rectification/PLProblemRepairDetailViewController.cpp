#include "rectification/PLProblemRepairDetailViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRepairDetailViewController> PLProblemRepairDetailViewControllerScene(
    "HouseOnline", "ProblemRepairDetail");
// The rectification home opens it by the segue "repairDetailVC" of the storyboard "Main".
ui::RegisterScene<PLProblemRepairDetailViewController> PLProblemRepairDetailViewControllerMainScene(
    "Main", "PLProblemRepairDetailViewController");
ui::RegisterSegue PLProblemRepairDetailViewControllerFromHome(
    "Main", "PLProblemRepairHomeViewController", "repairDetailVC",
    "PLProblemRepairDetailViewController");
}  // namespace

PLProblemRepairDetailViewController::PLProblemRepairDetailViewController() = default;
PLProblemRepairDetailViewController::~PLProblemRepairDetailViewController() = default;
