/*
 * Shows a plain white view, set up after the base class has loaded.
 */
#include "account/PLUserBasicInforViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

void PLUserBasicInforViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
