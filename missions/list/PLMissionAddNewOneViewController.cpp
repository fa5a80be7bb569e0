#include "missions/list/PLMissionAddNewOneViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionAddNewOneViewController> scene("MissonNewOne",
                                                          "PLMissionAddNewOneViewController");
}  // namespace

void PLMissionAddNewOneViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
