#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLOrderIncomeVaryAppleforViewController>
    PLOrderIncomeVaryAppleforViewControllerRegistration("PLOrderIncomeVaryAppleforViewController");
}

void PLOrderIncomeVaryAppleforViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
