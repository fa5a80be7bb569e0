#include "account/PLPersonalInformationViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLPersonalInformationViewController> scene("Personal",
                                                             "PLPersonalInformationViewController");
}  // namespace

void PLPersonalInformationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
