#include "inspection/house/PLHouseDetailViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLHouseDetailViewController> PLHouseDetailViewControllerScene("Main",
                                                                                "HouseDetailID");
}  // namespace

void PLHouseDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
