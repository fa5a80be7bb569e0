/*
 * Checks the text that each date format index gives for one fixed instant, and that the device's
 * time zone decides the hour.
 */
#include "ui/pickers/PLDateFormatType.h"

#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class PLDateFormatTypeTest : public TestFixture {};

TEST_F(PLDateFormatTypeTest, EachIndexHasItsPatternInTheDeviceZone) {
  os::Clock::setTimeZone("Asia/Shanghai");
  const double date = 1709600825.0;  // 2024-03-05 09:07:05 in Shanghai
  struct Case {
    int64_t index;
    const char* text;
  };
  // Index 0 pads the hour while 2 and 3 do not; 7 and -1 have no pattern and give an empty string.
  for (const Case& c : {Case{0, "2024年3月5日 09:07"}, Case{1, "2024-3-5 09:07:05"},
                        Case{2, "2024.03.05 9:07"}, Case{3, "2024-03-05 9:07"}, Case{4, "2024-3-5"},
                        Case{5, "2024-03-05"}, Case{6, "2024/03/05"}, Case{7, ""}, Case{-1, ""}})
    EXPECT_EQ(PLDate::dateFormatType(date, c.index), c.text) << c.index;
  // Eight hours behind Shanghai, so 9:07 becomes 1:07; a formatter that kept the first zone would
  // fail here.
  os::Clock::setTimeZone("UTC");
  EXPECT_EQ(PLDate::dateFormatType(date, 3), "2024-03-05 1:07");
}

}  // namespace
