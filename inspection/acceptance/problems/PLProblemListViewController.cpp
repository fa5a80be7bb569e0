#include "inspection/acceptance/problems/PLProblemListViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLProblemListViewController> PLProblemListViewControllerRegistration(
    "PLProblemListViewController");
}  // namespace

void PLProblemListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
