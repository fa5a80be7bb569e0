#include "order_centre/PLWeChatShareViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLWeChatShareViewController> PLWeChatShareViewControllerRegistration(
    "PLWeChatShareViewController");
}  // namespace

void PLWeChatShareViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
