#include "missions/detail/PLMissionUnhandleADetailViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionUnhandleADetailViewController> scene(
    "MissionDetail", "PLMissionUnhandleADetailViewController");
}  // namespace

void PLMissionUnhandleADetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
