#include "missions/list/PLMissionViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLMissionViewController> registration("PLMissionViewController");
}  // namespace

void PLMissionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
