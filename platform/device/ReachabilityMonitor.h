#pragma once
// os::ReachabilityMonitor: the shared network-reachability monitor. The application starts it when
// it becomes active and stops it when it resigns. While it monitors, its status follows the
// device's route (os::Reachability); before it first starts, and after it stops, the status is
// unknown. Reset with the process. Main thread; the status may be read on any thread.
#include <atomic>

namespace os {

enum class NetworkReachabilityStatus { Unknown = -1, NotReachable = 0, ViaWWAN = 1, ViaWiFi = 2 };

class ReachabilityMonitor final {
 public:
  static ReachabilityMonitor& shared();

  void startMonitoring();
  void stopMonitoring();
  bool isMonitoring() const { return monitoring_; }
  NetworkReachabilityStatus networkReachabilityStatus() const;

 private:
  std::atomic<bool> monitoring_ = false;
};

}  // namespace os
