#include "account/PLLoginViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLLoginViewController> registration("PLLoginViewController");
}  // namespace

PLLoginViewController::PLLoginViewController() {
  setTitle("登录");
}

void PLLoginViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
