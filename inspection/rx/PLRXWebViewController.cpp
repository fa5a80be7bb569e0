#include "inspection/rx/PLRXWebViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLRXWebViewController> registration("PLRXWebViewController");
}  // namespace

void PLRXWebViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}

void PLRXWebViewController::deleteWebCache() {
  OS_ASSERT_MAIN_THREAD();
  didDeleteWebCache_ = true;
}
