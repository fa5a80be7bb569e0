#include "platform/device/ReachabilityMonitor.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

ReachabilityMonitor& ReachabilityMonitor::shared() {
  return Singleton<ReachabilityMonitor>::get();
}

void ReachabilityMonitor::startMonitoring() {
  OS_ASSERT_MAIN_THREAD();
  monitoring_ = true;
}

void ReachabilityMonitor::stopMonitoring() {
  OS_ASSERT_MAIN_THREAD();
  monitoring_ = false;
}

}  // namespace os
