#include "inspection/acceptance/batches/PLSysDetailsViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLSysDetailsViewController> PLSysDetailsViewControllerRegistration("PLSysDetailsViewController");
}  // namespace

void PLSysDetailsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
