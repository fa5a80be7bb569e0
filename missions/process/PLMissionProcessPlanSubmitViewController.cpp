#include "missions/process/PLMissionProcessPlanSubmitViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionProcessPlanSubmitViewController> scene(
    "MissonProcess", "PLMissionProcessPlanSubmitViewController");
}  // namespace

void PLMissionProcessPlanSubmitViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
