#include "missions/process/PLMissionProgressReportResultViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionProgressReportResultViewController> scene(
    "MissionDetail", "PLMissionProgressReportResultViewController");
}  // namespace

void PLMissionProgressReportResultViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
