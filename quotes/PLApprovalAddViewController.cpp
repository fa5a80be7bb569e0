#include "quotes/PLApprovalAddViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLApprovalAddViewController> PLApprovalAddViewControllerRegistration(
    "PLApprovalAddViewController");
}  // namespace

void PLApprovalAddViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
