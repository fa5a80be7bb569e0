/*
 * Checks that the reading follows the virtual clock, fraction included: 1767225600.25 advanced by
 * 1.5 gives 1767225601.75.
 */
#include <gtest/gtest.h>

#include "foundation/net/PLCurrentTimeInterval.h"
#include "platform/os/Clock.h"
#include "platform/os/Process.h"

TEST(PLCurrentTimeInterval, ReadsTheClockWithItsFraction) {
  os::Clock::useVirtual(1767225600.25);
  EXPECT_DOUBLE_EQ(PLCurrentTimeInterval(), 1767225600.25);
  os::Clock::advance(1.5);
  EXPECT_DOUBLE_EQ(PLCurrentTimeInterval(), 1767225601.75);
  os::resetProcess();
  // Failed EXPECTs do not return, so this still runs after a mismatch.
  os::Clock::useReal();
}
