#include "missions/process/PLMissionProcessViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLMissionProcessViewController> scene("MissonProcess",
                                                        "PLMissionProcessViewController");
}  // namespace

void PLMissionProcessViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
