#include "inspection/house/PLInsBuildingViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLInsBuildingViewController> PLInsBuildingViewControllerRegistration(
    "PLInsBuildingViewController");
}  // namespace

void PLInsBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
