#include <gtest/gtest.h>

#include <limits>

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

// Outside numbers become integers by clamping: casting an out-of-range double is undefined.
TEST(Value, IntegersFromOutsideNumbersAreClamped) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* json;
    std::int64_t integer;
  };
  const Case cases[] = {
      {"1e300", kMax},
      {"-1e300", kMin},
      {"51234512345601012363", kMax},  // past uint64: read as a double
      {"18446744073709551615", kMax},  // uint64 beyond int64
      {"9.3e18", kMax},
      {"-9.3e18", kMin},
      {"-12.9", -12},
      {"12.9", 12},
      {"\"1e300\"", 1},  // texts read their leading integer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto v = os::parseJSON(c.json);
    ASSERT_TRUE(v);
    EXPECT_EQ(os::integerValue(*v), c.integer);
  }
  EXPECT_EQ(os::clampedInteger(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(os::clampedInteger(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(os::format("%d|%ld", 1e300, -1e300), "9223372036854775807|-9223372036854775808");
  // Unsigned numbers beyond int64 keep their digits as text.
  EXPECT_EQ(os::stringValue(*os::parseJSON("18446744073709551615")), "18446744073709551615");
  EXPECT_EQ(os::format("%@", *os::parseJSON("18446744073709551615")), "18446744073709551615");
}

// Copying, comparing and dumping a value recurse per level, so outside text nested beyond the
// limit is refused as not JSON instead of exhausting the stack later.
TEST(Value, ParsingRefusesNestingBeyondTheLimit) {
  // A reply envelope around `depth` nested arrays (one level more in all).
  auto arrays = [](size_t depth) {
    return R"({"success":1,"result":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  auto objects = [](size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
  };
  struct Case {
    std::string text;
    bool parsed;
  };
  const Case cases[] = {
      {arrays(30000), false},
      {objects(30000), false},
      {arrays(os::kMaxNestingDepth - 1), true},
      {arrays(os::kMaxNestingDepth), false},
      {objects(os::kMaxNestingDepth), true},
      // Brackets inside texts do not nest.
      {R"({"t":")" + std::string(30000, '[') + R"(\"["})", true},
      // Unbalanced closers are the parser's to refuse.
      {std::string(30000, ']'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const auto v = os::parseJSON(c.text);
    EXPECT_EQ(v.has_value(), c.parsed);
    if (v) {
      EXPECT_EQ(os::parseJSON(os::toJSON(*v)), v);
    }
  }
}
