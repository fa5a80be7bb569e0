#include "order_centre/PLRankingListLikeViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

namespace {
os::RegisterClass<PLRankingListLikeViewController> PLRankingListLikeViewControllerRegistration(
    "PLRankingListLikeViewController");
}  // namespace

void PLRankingListLikeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}
