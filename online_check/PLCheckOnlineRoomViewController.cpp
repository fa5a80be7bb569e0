#include "online_check/PLCheckOnlineRoomViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLCheckOnlineRoomViewController> PLCheckOnlineRoomViewControllerScene(
    "Main", "OnlineCheckRoomVC");
}  // namespace

void PLCheckOnlineRoomViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
