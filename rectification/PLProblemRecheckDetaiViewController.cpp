#include "rectification/PLProblemRecheckDetaiViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRecheckDetaiViewController> PLProblemRecheckDetaiViewControllerScene(
    "HouseOnline", "PLProblemRecheckDetaiViewController");
// The rectification home opens it by the segue "recheckDetailVC" of the storyboard "Main".
ui::RegisterScene<PLProblemRecheckDetaiViewController> PLProblemRecheckDetaiViewControllerMainScene(
    "Main", "PLProblemRecheckDetaiViewController");
ui::RegisterSegue PLProblemRecheckDetaiViewControllerFromHome(
    "Main", "PLProblemRepairHomeViewController", "recheckDetailVC",
    "PLProblemRecheckDetaiViewController");
}  // namespace

PLProblemRecheckDetaiViewController::PLProblemRecheckDetaiViewController() = default;
PLProblemRecheckDetaiViewController::~PLProblemRecheckDetaiViewController() = default;
