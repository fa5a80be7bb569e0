#include "order_centre/PLHomeOrderCenterViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLHomeOrderCenterViewController> PLHomeOrderCenterViewControllerRegistration(
    "PLHomeOrderCenterViewController");
}  // namespace

void PLHomeOrderCenterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
