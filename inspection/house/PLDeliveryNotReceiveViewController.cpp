#include "inspection/house/PLDeliveryNotReceiveViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

void PLDeliveryNotReceiveViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
