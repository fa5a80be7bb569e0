#pragma once
// os::ReachabilityMonitor: the shared network-reachability monitor. The application starts it when
// it becomes active and stops it when it resigns. Reset with the process. Main thread.
namespace os {

class ReachabilityMonitor final {
 public:
  static ReachabilityMonitor& shared();

  void startMonitoring();
  void stopMonitoring();
  bool isMonitoring() const { return monitoring_; }

 private:
  bool monitoring_ = false;
};

}  // namespace os
