#include "account/PLPersonalHeaderImageChangeViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLPersonalHeaderImageChangeViewController> scene(
    "Personal", "PLPersonalHeaderImageChangeViewController");
}  // namespace

void PLPersonalHeaderImageChangeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
