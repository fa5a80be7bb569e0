#include "inspection/acceptance/board/PLUIHomeViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLUIHomeViewController> PLUIHomeViewControllerRegistration(
    "PLUIHomeViewController");
}  // namespace

void PLUIHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
