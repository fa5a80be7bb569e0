#include "inspection/house/PLCheckHouseHomeViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLCheckHouseHomeViewController> PLCheckHouseHomeViewControllerScene("Main", "PLCheckHouseHomeViewController");
}  // namespace

void PLCheckHouseHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
