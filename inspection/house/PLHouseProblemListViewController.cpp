#include "inspection/house/PLHouseProblemListViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Storyboard.h"

namespace {
ui::RegisterScene<PLHouseProblemListViewController> PLHouseProblemListViewControllerScene(
    "Main", "HouseProblemListID");
}  // namespace

void PLHouseProblemListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}

void PLHouseProblemListViewController::refreshDataWithProblemStatusChange() {
  ++refreshCount_;
}
