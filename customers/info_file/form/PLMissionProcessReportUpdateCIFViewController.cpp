#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"

namespace {
os::RegisterClass<PLMissionProcessReportUpdateCIFViewController>
    PLMissionProcessReportUpdateCIFViewControllerRegistration(
        "PLMissionProcessReportUpdateCIFViewController");
}  // namespace

void PLMissionProcessReportUpdateCIFViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
}

void PLMissionProcessReportUpdateCIFViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (isPopLast_) {
    PLScreenshotBlockViewController::popWhereFrom();
    return;
  }
  popTwo();
}

void PLMissionProcessReportUpdateCIFViewController::submitSucceeded() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  if (updateStatusResult_) {
    updateStatusResult_();
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  popTwo();
}

void PLMissionProcessReportUpdateCIFViewController::popTwo() {
  auto keep = shared_from_this();
  prepareToLeave();
  auto* nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  size_t at = stack.size();
  for (size_t i = 0; i < stack.size(); ++i)
    if (stack[i].get() == this) at = i;
  if (at >= 2 && at < stack.size()) {
    nav->popToViewController(stack[at - 2].get(), true);
    return;
  }
  nav->popViewController(true);
}
