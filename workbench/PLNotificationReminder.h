#pragma once
// The reminder to allow notifications, one rule for every home page that raises it: due while
// notifications are not allowed, at most once in ten days; it counts as shown from the moment it
// is found due, whether the user answers it or not. The pages word their alerts themselves. Main
// thread only.
#include <cstdint>

class PLNotificationReminder final {
 public:
  // User-defaults key of the last reminder (milliseconds since 1970).
  static constexpr const char* kPopInfoKey = "app_notice_popinfo";
  static constexpr int64_t kInterval = 864000000;  // ten days, in milliseconds

  // Whether the reminder is due now (never reminded, an unreadable clock, or more than ten days
  // since the last); when it is, the time is stored as its last showing.
  static bool claimIfDue();
};
