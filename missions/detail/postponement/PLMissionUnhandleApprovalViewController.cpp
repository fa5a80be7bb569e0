#include "missions/detail/postponement/PLMissionUnhandleApprovalViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionUnhandleApprovalViewController> scene(
    "MissionDetail", "PLMissionUnhandleApprovalViewController");
}  // namespace

void PLMissionUnhandleApprovalViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
