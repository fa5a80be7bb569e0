#include "inspection/house/PLDataCountHomeViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLDataCountHomeViewController> PLDataCountHomeViewControllerScene(
    "Main", "PLDataCountHomeViewController");
}  // namespace

void PLDataCountHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
