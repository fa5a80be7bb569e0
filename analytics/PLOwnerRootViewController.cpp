#include "analytics/PLOwnerRootViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLOwnerRootViewController> PLOwnerRootViewControllerRegistration(
    "PLOwnerRootViewController");
}  // namespace

void PLOwnerRootViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
