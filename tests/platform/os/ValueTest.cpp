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

TEST(Format, PrintfRulesAndLenientArguments) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {os::format("%02ld:%02ld", 5, 7), "05:07"},
      {os::format("%@?pageSize=%@&pageNo=%@", "list", 20, 1), "list?pageSize=20&pageNo=1"},
      {os::format("%d%%", 50), "50%"},
      {os::format("%@", nullptr), "(null)"},
      {os::format("%@", os::Value{{"a", 1}}), "{\"a\":1}"},
      {os::format("%s-%@", "x"), "x-(null)"},  // a missing argument is nil
      {os::format("%.2f", 200000.01), "200000.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Utf16, SubstringsAndComposedCharacters) {
  std::string s = "a中😀b";
  EXPECT_EQ(os::utf16Length(s), 5u);
  EXPECT_EQ(os::utf16Substring(s, 1, 3), "中😀");
  EXPECT_EQ(os::utf16Substring(s, 2, 1), "");  // half an emoji is dropped
  EXPECT_EQ(os::composedCharacterRange(s, 3), (os::Range{2, 2}));
  EXPECT_EQ(os::composedCharacterCount("👨‍👩‍👧e\u0301🇨🇳"), 3u);
  EXPECT_EQ(os::utf16Find(s, "b").location, 4u);
  EXPECT_EQ(os::fromUtf16(os::toUtf16(s)), s);
}
