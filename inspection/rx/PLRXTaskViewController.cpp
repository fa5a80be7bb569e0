#include "inspection/rx/PLRXTaskViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLRXTaskViewController> PLRXTaskViewControllerRegistration(
    "PLRXTaskViewController");
}  // namespace

void PLRXTaskViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
