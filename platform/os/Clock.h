#pragma once
// The one source of time. Real in the running application; virtual in tests, where time moves
// only through advance(), which fires due timers and delayed main-queue blocks in time order.
#include <string>

namespace os {

class Clock final {
 public:
  // Seconds since 1970 (wall clock), with fractions.
  static double now();
  // Switches to virtual time starting at `start` (seconds since 1970).
  static void useVirtual(double start = 1767225600.0);  // 2026-01-01 00:00:00 UTC
  static void useReal();
  static bool isVirtual();
  // Virtual time only: moves time forward by `seconds`, running on the calling (main) thread every
  // timer and delayed block that falls due, in time order, each at its own time.
  static void advance(double seconds);
  // Sets virtual now without running anything (tests that need a particular date).
  static void setVirtualNow(double secondsSince1970);

  // The time zone used for wall-clock formatting (an IANA name such as "Asia/Shanghai").
  static void setTimeZone(const std::string& name);
  static std::string timeZone();
};

}  // namespace os
