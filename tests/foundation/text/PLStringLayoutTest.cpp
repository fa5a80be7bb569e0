/*
 * Checks text measuring, highlighting, pinyin and the network label. Measurements are compared
 * with the platform's own text metrics, and highlighting is checked by reading the colored runs
 * back out of the attributed text. The network test steers its function through the shared
 * Reachability and Device objects, since the function takes no arguments, and resets the process
 * afterwards.
 */
#include "foundation/text/PLStringLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Reachability.h"
#include "platform/os/Process.h"
#include "platform/ui/Device.h"
#include "platform/ui/TextLayout.h"

namespace {

// The colored ranges of an attributed text, in order.
std::vector<os::Range> coloredRanges(const ui::AttributedString& text) {
  // Each range is a start and a length in characters, not UTF-8 bytes: the two Chinese characters
  // before the colon in the first highlighting case are {0, 2}.
  std::vector<os::Range> out;
  for (const auto& run : text.runs())
    if (!run.attributes.foregroundColor.isNone()) out.push_back(run.range);
  return out;
}

using Ranges = std::vector<os::Range>;

TEST(PLStringLayout, Measuring) {
  const ui::Font font = ui::Font::systemFont(15);
  // The platform's measure: CJK characters a whole em, lines 1.4 x size.
  const double h = PLString::calculateHeightWithText("张三丰", font, 30);  // two lines
  // Heights are rounded up to whole points. Three characters of 15 points need 45, so at width 30
  // the third wraps, and two lines of 21 make at least 42.
  EXPECT_EQ(h, std::ceil(h));
  EXPECT_GE(h, 2 * 21.0);
  EXPECT_DOUBLE_EQ(PLString::calculateWidthWithText("a", font, 20), ui::textWidth("a", font));
  // Empty text has zero lines, not one. The other counts are compared within 0.01, so they need
  // not be exact whole numbers.
  EXPECT_EQ(PLString::getLineNum("", font, 100), 0);
  EXPECT_NEAR(PLString::getLineNum("ab", font, 100), 1.0, 0.01);
  EXPECT_NEAR(PLString::getLineNum("张三丰", font, 30), 2.0, 0.01);
  EXPECT_DOUBLE_EQ(PLString::textWidthWithFont("ab", font), ui::textWidth("ab", font));
  EXPECT_DOUBLE_EQ(PLString::textHeightWithFontSize("ab", 15, 100),
                   PLString::textHeightWithFont("ab", font, 100));
}

TEST(PLStringLayout, HighlightedRanges) {
  const ui::Color red = ui::Color::redColor();
  // For dealSourceString the last argument picks the piece to color, 0 before the separator and 1
  // after it, and the separator itself stays plain. Without a separator the whole text is piece 0,
  // so index 1 colors nothing.
  struct Case {
    const char* name;
    ui::AttributedString text;
    Ranges expected;
  } cases[] = {
      {"before the separator", PLString::dealSourceString("总分:90", ":", red, 0), Ranges{{0, 2}}},
      {"after the separator", PLString::dealSourceString("总分:90", ":", red, 1), Ranges{{2, 3}}},
      {"no separator, index 0", PLString::dealSourceString("总分90", ":", red, 0), Ranges{{0, 4}}},
      {"no separator, index 1", PLString::dealSourceString("总分90", ":", red, 1), Ranges{}},
      // Two matches at 0 and 2; adjacent runs of equal attributes read as one.
      {"non-overlapping", PLString::stringWithHighLightSubstring("aaaab", "aa", red),
       Ranges{{0, 4}}},
      {"odd overlap", PLString::stringWithHighLightSubstring("aaa", "aa", red), Ranges{{0, 2}}},
      {"blanks", PLString::stringWithHighLightSubstring("a  b", "  ", red), Ranges{{1, 2}}},
      {"each key character", PLString::stringWithPartHighLightSubstring("张三丰张", "张三", red),
       Ranges{{0, 2}, {3, 1}}},
      {"case-sensitive", PLString::stringWithPartHighLightSubstring("Ab", "a", red), Ranges{}},
  };
  for (const auto& c : cases) EXPECT_EQ(coloredRanges(c.text), c.expected) << c.name;

  // The positions returned are the ends of the matches, not their starts: "ab" begins at 0 and 3
  // in "abxab", giving 2 and 5. The search goes on after each match, so "aaaa" has two, and an
  // empty key finds none.
  EXPECT_EQ(PLString::calculateSubString("abxab", "ab"), (std::vector<size_t>{2, 5}));
  EXPECT_TRUE(PLString::calculateSubString("abxab", "").empty());
  EXPECT_EQ(PLString::calculateSubString("aaaa", "aa"), (std::vector<size_t>{2, 4}));
  // Empty text gives no attributed string at all, so callers have to check before using the
  // result.
  EXPECT_FALSE(PLString::attributeString(std::string(""), ui::Font::systemFont(12), red, "a"));
  auto withFont =
      PLString::attributeString(std::string("xaxa"), ui::Font::systemFont(12), red, "a");
  ASSERT_TRUE(withFont);
  EXPECT_EQ(coloredRanges(*withFont), (Ranges{{1, 1}, {3, 1}}));
  // Index 3 is a highlighted character, which shows that coloring it does not drop the font.
  EXPECT_EQ(withFont->attributesAt(3).font->pointSize(), 12);

  auto underlined = PLString::addUnderLineString("下划线");
  EXPECT_EQ(underlined.string(), "下划线");
  // Index 2 is the last character, so the underline reaches the end of the text.
  EXPECT_EQ(underlined.attributesAt(2).underlineStyle, ui::UnderlineStyle::Single);
}

TEST(PLStringLayout, Pinyin) {
  // The syllables are joined without tone marks or blanks, and Latin letters in the text come out
  // in lower case.
  EXPECT_EQ(PLString::transformToPinyin("张三"), "zhangsan");
  EXPECT_EQ(PLString::transformToPinyin("张 三Li"), "zhangsanli");
  EXPECT_EQ(PLString::transformToPinyinFirstLetter("张三"), "zs");
  // Each Chinese character gives its first letter, while Latin letters and digits are kept, the
  // letters in lower case.
  EXPECT_EQ(PLString::transformToPinyinFirstLetter("A栋3"), "ad3");
}

TEST(PLStringLayout, NetworkType) {
  using namespace os;
  // The flags alone decide whether there is a network: a reachable flag does not count while a
  // connection is still required. A cellular flag without a radio technology reads as wifi, except
  // in the last row, where version 6.1 with a transient connection gives 3G.
  struct Case {
    std::optional<unsigned> flags;
    std::optional<RadioAccessTechnology> radio;
    const char* version;
    const char* expected;
  } cases[] = {
      {std::nullopt, std::nullopt, "16.0", "无网络"},
      {0, std::nullopt, "16.0", "无网络"},  // airplane mode
      {ReachabilityReachable | ReachabilityConnectionRequired, std::nullopt, "16.0", "无网络"},
      {ReachabilityReachable, std::nullopt, "16.0", "wifi"},
      {ReachabilityReachable | ReachabilityIsWWAN, RadioAccessTechnology::LTE, "16.0", "4G"},
      {ReachabilityReachable | ReachabilityIsWWAN, RadioAccessTechnology::Edge, "16.0", "2G"},
      {ReachabilityReachable | ReachabilityIsWWAN, RadioAccessTechnology::NR, "16.0", "3G"},
      {ReachabilityReachable | ReachabilityIsWWAN, std::nullopt, "16.0", "wifi"},
      {ReachabilityReachable | ReachabilityIsWWAN, std::nullopt, "6.1", "wifi"},
      {ReachabilityReachable | ReachabilityIsWWAN | ReachabilityTransientConnection, std::nullopt,
       "6.1", "3G"},
  };
  for (const auto& c : cases) {
    // The function reads this shared state, so flags, radio and version are set anew for each row,
    // including the empty values, or the previous row would show through.
    Reachability::shared().setFlags(c.flags);
    Reachability::shared().setRadioAccessTechnology(c.radio);
    ui::Device::current().systemVersion = c.version;
    EXPECT_EQ(PLString::getNetWorkInfo(), c.expected) << c.expected << " " << c.version;
  }
  // No fixture cleans up after this test, so the shared state it changed is reset here.
  resetProcess();
}

}  // namespace
