/*
 * Reads the last stored time and the clock, and stores the new time before answering true.
 */
#include "workbench/PLNotificationReminder.h"

#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "workbench/PLSatisfiedInvitation.h"

bool PLNotificationReminder::claimIfDue() {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  const int64_t last = PLSatisfiedInvitation::storedInteger(defaults.objectForKey(kPopInfoKey));
  const int64_t now = os::textIntegerValue(PLString::currentDateTransformToTimeSp());
  // A gap of exactly kInterval is still refused; a stored 0 skips the interval test.
  if (last != 0 && now != 0 && now - last <= kInterval) return false;
  defaults.setInteger(kPopInfoKey, now);
  return true;
}
