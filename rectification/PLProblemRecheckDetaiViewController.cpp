#include "rectification/PLProblemRecheckDetaiViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRecheckDetaiViewController> PLProblemRecheckDetaiViewControllerScene(
    "HouseOnline", "PLProblemRecheckDetaiViewController");
}  // namespace

PLProblemRecheckDetaiViewController::PLProblemRecheckDetaiViewController() = default;
PLProblemRecheckDetaiViewController::~PLProblemRecheckDetaiViewController() = default;
