#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLPropertyFileUserPortraitViewController>
    PLPropertyFileUserPortraitViewControllerRegistration(
        "PLPropertyFileUserPortraitViewController");
}  // namespace

void PLPropertyFileUserPortraitViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
