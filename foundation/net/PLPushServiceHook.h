#pragma once
// The push service's part in ending a session: when the server says the token is invalid or the
// system is in maintenance, the request layer stops push for this device (its tags and alias are
// cleared). The push manager registers itself here; until one is registered nothing is stopped.
#include <memory>

class PLPushServiceHook {
 public:
  virtual ~PLPushServiceHook() = default;
  virtual void cancelPushService() = 0;

  // Main thread. Held weakly; dropped by a process reset.
  static void setShared(const std::shared_ptr<PLPushServiceHook>& hook);
  static std::shared_ptr<PLPushServiceHook> shared();
};
