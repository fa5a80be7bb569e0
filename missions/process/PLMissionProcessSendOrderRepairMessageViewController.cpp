#include "missions/process/PLMissionProcessSendOrderRepairMessageViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionProcessSendOrderRepairMessageViewController> scene(
    "MissionDetail", "PLMissionProcessSendOrderRepairMessageViewController");
}  // namespace

void PLMissionProcessSendOrderRepairMessageViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
