/*
 * Works the status out afresh from the current route flags on each read, so no status is stored
 * that could go stale. Starting and stopping only flip an atomic flag.
 */
#include "platform/device/ReachabilityMonitor.h"

#include "platform/device/Reachability.h"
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

NetworkReachabilityStatus ReachabilityMonitor::networkReachabilityStatus() const {
  if (!monitoring_) return NetworkReachabilityStatus::Unknown;
  const auto flags = Reachability::shared().flags();
  if (!flags) return NetworkReachabilityStatus::Unknown;
  // A required connection outweighs the reachable bit, and the cellular bit counts only after
  // that: flags 2 give ViaWiFi, 2|4 NotReachable, 2|(1<<18) ViaWWAN.
  if (!(*flags & ReachabilityReachable) || (*flags & ReachabilityConnectionRequired))
    return NetworkReachabilityStatus::NotReachable;
  return (*flags & ReachabilityIsWWAN) ? NetworkReachabilityStatus::ViaWWAN
                                       : NetworkReachabilityStatus::ViaWiFi;
}

}  // namespace os
