#include "shell/entry/PLApplication.h"

#include <algorithm>

#include "platform/device/PushClient.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"

namespace {
void setBadge(long number) {
  os::PushClient::shared().setBadge(number);
  ui::Application::shared().setApplicationIconBadgeNumber(number);
}
}  // namespace

void PLApplication::updateApplicationIconBadgeNumberByAddOne() {
  OS_ASSERT_MAIN_THREAD();
  setBadge(ui::Application::shared().applicationIconBadgeNumber() + 1);
}

void PLApplication::updateApplicationIconBadgeNumberBySubtractOne() {
  OS_ASSERT_MAIN_THREAD();
  setBadge(std::max(0L, ui::Application::shared().applicationIconBadgeNumber() - 1));
}

void PLApplication::updateApplicationIconBadgeNumberToZero() {
  OS_ASSERT_MAIN_THREAD();
  setBadge(0);
}
