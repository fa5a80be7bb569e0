#include "rectification/PLProblemRepairDetailViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRepairDetailViewController> PLProblemRepairDetailViewControllerScene(
    "HouseOnline", "ProblemRepairDetail");
}  // namespace

PLProblemRepairDetailViewController::PLProblemRepairDetailViewController() = default;
PLProblemRepairDetailViewController::~PLProblemRepairDetailViewController() = default;
