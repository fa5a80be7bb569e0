#include "inspection/acceptance/PLTaskViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLTaskViewController> registration("PLTaskViewController");
}  // namespace

void PLTaskViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
