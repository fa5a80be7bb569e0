#include "missions/detail/PLMissionDetailViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionDetailViewController> scene("MissionDetail",
                                                       "PLMissionDetailViewController");
}  // namespace

void PLMissionDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
