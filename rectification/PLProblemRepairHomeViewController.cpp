#include "rectification/PLProblemRepairHomeViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLProblemRepairHomeViewController> PLProblemRepairHomeViewControllerScene(
    "Main", "PLProblemRepairHomeViewController");
}  // namespace

void PLProblemRepairHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
