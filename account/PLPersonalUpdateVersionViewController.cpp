#include "account/PLPersonalUpdateVersionViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLPersonalUpdateVersionViewController> scene(
    "Personal", "PLPersonalUpdateVersionViewController");
}  // namespace

void PLPersonalUpdateVersionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
