#include <gtest/gtest.h>

#include "platform/os/Format.h"
#include "platform/os/Utf16.h"

TEST(Format, NilObjectPrintsNull) {
  std::optional<std::string> nothing;
  EXPECT_EQ(os::format("a%@b", nothing), "a(null)b");
  EXPECT_EQ(os::format("%@/%ld/%.2f", std::string("x"), 7, 1.5), "x/7/1.50");
}

TEST(Utf16, LengthsOfChineseAndEmoji) {
  EXPECT_EQ(os::utf16Length("中文"), 2u);
  EXPECT_EQ(os::utf16Length("😀"), 2u);
}
