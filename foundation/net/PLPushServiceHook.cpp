/*
 * Keeps one weak reference in a process-wide singleton, so shared() gives null before registration
 * and again once the hook's last owner lets go.
 */
#include "foundation/net/PLPushServiceHook.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace {
struct Registration {
  std::weak_ptr<PLPushServiceHook> hook;
};
}  // namespace

void PLPushServiceHook::setShared(const std::shared_ptr<PLPushServiceHook>& hook) {
  OS_ASSERT_MAIN_THREAD();
  os::Singleton<Registration>::get().hook = hook;
}

std::shared_ptr<PLPushServiceHook> PLPushServiceHook::shared() {
  return os::Singleton<Registration>::get().hook.lock();
}
