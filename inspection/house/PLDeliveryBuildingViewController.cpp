#include "inspection/house/PLDeliveryBuildingViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLDeliveryBuildingViewController> PLDeliveryBuildingViewControllerScene(
    "Main", "PLDeliveryBuildingViewController");
}  // namespace

void PLDeliveryBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
