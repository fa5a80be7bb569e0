/*
 * Checks that reading text as a number takes the leading number and gives zero where none is
 * found.
 */
#include <gtest/gtest.h>

#include "platform/os/TextNumber.h"

TEST(TextNumber, ReadsTheLeadingNumberOnly) {
  struct Case {
    const char* text;
    double decimal;
    std::int64_t integer;
  };
  // The integer reader stops sooner: "1e3" is 1000 as a decimal but 1 as an integer.
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {"  12.5kg", 12.5, 12},
      {"-2.5", -2.5, -2},
      {"+7", 7, 7},
      {".5", 0.5, 0},
      {"5.", 5, 5},
      {"1e3", 1000, 1},
      {"1e", 1, 1},
      {"0x1A", 0, 0},
      {"inf", 0, 0},
      {"- 3", 0, 0},
      {"1700000000123", 1700000000123.0, 1700000000123},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(os::textDoubleValue(c.text), c.decimal) << c.text;
    EXPECT_EQ(os::textIntegerValue(c.text), c.integer) << c.text;
  }
  // Out-of-range values clamp to the limit.
  EXPECT_EQ(os::textIntegerValue("99999999999999999999"), INT64_MAX);
  EXPECT_EQ(os::textIntValue("3000000000"), INT32_MAX);
  EXPECT_EQ(os::textIntValue("-3000000000"), INT32_MIN);
}
