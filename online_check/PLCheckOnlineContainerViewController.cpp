#include "online_check/PLCheckOnlineContainerViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLCheckOnlineContainerViewController>
    PLCheckOnlineContainerViewControllerRegistration("PLCheckOnlineContainerViewController");
}  // namespace

void PLCheckOnlineContainerViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
