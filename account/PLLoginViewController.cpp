#include "account/PLLoginViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLLoginViewController> registration("PLLoginViewController");
}  // namespace

PLLoginViewController::PLLoginViewController() {
  setTitle("登录");
}

void PLLoginViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
