#include "shell/pages/PLWebViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLWebViewController> registration("PLWebViewController");
}  // namespace

void PLWebViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
