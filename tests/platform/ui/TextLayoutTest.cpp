// Text measured with the face's own advances and broken into lines by the Unicode line-breaking
// rules.
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/Utf16.h"
#include "platform/ui/FontFace.h"

namespace {

using ui::Font;
using ui::FontWeight;

// The laid-out lines' texts, without line feeds.
std::vector<std::string> linesOf(const std::string& text, const Font& font, double width,
                                 ui::LineBreakMode mode = ui::LineBreakMode::WordWrap) {
  std::vector<std::string> out;
  for (const auto& line : ui::layoutText(ui::AttributedString(text), font, width, 0, mode).lines) {
    std::string s = os::utf16Substring(text, line.range.location, line.range.length);
    while (!s.empty() && s.back() == '\n') s.pop_back();
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, MeasuresEachCharacterWithTheFacesOwnAdvance) {
  const Font f12 = Font::systemFont(12);
  const ui::FontFace& regular = ui::FontFace::forWeight(FontWeight::Regular);
  // The grab pool's pill: its 91 points hold the text, which a half em for every ASCII character
  // and a whole em for the rest made 96.
  EXPECT_LT(ui::textWidth("剩余05:00 | 抢单", f12), 91);
  EXPECT_EQ(ui::truncateText("剩余05:00 | 抢单", f12, 91, ui::LineBreakMode::TruncatingTail),
            "剩余05:00 | 抢单");
  // A CJK character takes a whole em; a digit, a letter and a space their own, narrower ones.
  EXPECT_DOUBLE_EQ(ui::textWidth("抢单", f12), 24);
  EXPECT_DOUBLE_EQ(ui::textWidth("5", f12), *regular.advance(U'5') * 12);
  EXPECT_LT(ui::textWidth("i", f12), ui::textWidth("m", f12));
  // A no-break space is as wide as the face draws it, not a whole em.
  EXPECT_DOUBLE_EQ(ui::textWidth("\u00a0", f12), *regular.advance(0xA0) * 12);
  EXPECT_LT(ui::textWidth("\u00a0", f12), 6);
  // The sum of the characters' advances: no kerning between them.
  EXPECT_DOUBLE_EQ(ui::textWidth("AV", f12), ui::textWidth("A", f12) + ui::textWidth("V", f12));
  // Composed characters: marks add nothing; an emoji sequence or a character the face lacks is a
  // whole em, as before.
  EXPECT_DOUBLE_EQ(ui::textWidth("e\u0301", f12), ui::textWidth("e", f12));
  for (const char* emoji : {"\U0001F600", "\U0001F44D\U0001F3FD", "\U0001F1E8\U0001F1F3"})
    EXPECT_DOUBLE_EQ(ui::textWidth(emoji, f12), 12) << emoji;
}

TEST(TextLayout, MeasuresWithTheFaceABrowserPicksForTheWeight) {
  const std::string text = "Order 0042 剩余";
  const double regular = ui::textWidth(text, Font::systemFont(14));
  const double bold = ui::textWidth(text, Font::boldSystemFont(14));
  EXPECT_GT(bold, regular);  // bold Latin and digits are wider
  struct Case {
    FontWeight weight;
    double expect;
  } cases[] = {
      {FontWeight::Light, regular}, {FontWeight::Regular, regular}, {FontWeight::Medium, regular},
      {FontWeight::Semibold, bold}, {FontWeight::Heavy, bold},      {FontWeight::Black, bold},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ui::textWidth(text, Font::systemFont(14, c.weight)), c.expect)
        << static_cast<int>(c.weight);
  // A named font measures by the weight its name gives.
  EXPECT_DOUBLE_EQ(ui::textWidth(text, Font::named("PingFangSC-Semibold", 14)), bold);
  EXPECT_DOUBLE_EQ(ui::textWidth(text, Font::named("PingFangSC-Medium", 14)), regular);
}

TEST(TextLayout, NoLineStartsWithClosingPunctuation) {
  const std::string closing[] = {"，", "。", "、", "；", "：", "？", "！", "）", "」"};
  const char* paragraphs[] = {
      "本批次查验范围包含二次加压水泵房、地下室消防管道，以及全部阀门。请于三日内完成整改；逾期未"
      "整改的，将另行通知（含罚款）。",
      "您有3个抢单收益变更申请未提交！是否现在提交？提交后不可撤回：请确认「变更原因」与「金额」无"
      "误。",
      "订单编号 PL20240518 已于 2024-05-18 10:30 完成验收，评分4.5分（满分5分）。好！",
  };
  const Font font = Font::systemFont(14);
  for (const char* paragraph : paragraphs) {
    for (double width = 60; width <= 300; width += 7) {
      SCOPED_TRACE(std::string(paragraph) + " in " + std::to_string(width));
      const std::vector<std::string> lines = linesOf(paragraph, font, width);
      ASSERT_GT(lines.size(), 1u);
      std::string joined;
      for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        const std::string shown = lines[i].substr(0, lines[i].find_last_not_of(' ') + 1);
        EXPECT_LE(ui::textWidth(shown, font), width + 1e-9) << lines[i];  // spaces hang
        if (i == 0) continue;
        for (const std::string& c : closing) EXPECT_NE(lines[i].rfind(c, 0), 0u) << lines[i];
      }
      EXPECT_EQ(joined, paragraph);
    }
  }
}

TEST(TextLayout, KeepsANumberOrAWordThatFitsOnOneLine) {
  struct Case {
    const char* text;
    const char* whole;  // never broken while it fits the line
  } cases[] = {
      {"合计金额1234.50元整", "1234.50"},       {"剩余05:00 | 抢单", "05:00"},
      {"请到inspection页面查看", "inspection"}, {"订单 PL20240518-0042 已完成", "PL20240518-0042"},
      {"合计 100\u00a0元整", "100\u00a0元"},  // no break at a no-break space
  };
  const Font font = Font::systemFont(14);
  for (const auto& c : cases) {
    const double from = ui::textWidth(c.whole, font);
    for (double width = from; width < ui::textWidth(c.text, font); width += 2) {
      SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(width));
      const std::vector<std::string> lines = linesOf(c.text, font, width);
      ASSERT_GT(lines.size(), 1u);
      size_t holding = 0;
      for (const auto& line : lines) holding += line.find(c.whole) != std::string::npos;
      EXPECT_EQ(holding, 1u);
    }
  }
}

TEST(TextLayout, BreaksByCharactersWhatDoesNotFitOrWhereAskedTo) {
  const Font font = Font::systemFont(10);
  const auto w = [&](const char* s) { return ui::textWidth(s, font); };
  struct Case {
    const char* what;
    const char* text;
    double width;
    ui::LineBreakMode mode;
    std::vector<std::string> lines;
  } cases[] = {
      {"a word longer than the line",
       "ab abcdefgh",
       w("abcde"),
       ui::LineBreakMode::WordWrap,
       {"ab ", "abcde", "fgh"}},
      {"character wrap inside a word",
       "ab cdef",
       w("ab cd"),
       ui::LineBreakMode::CharWrap,
       {"ab cd", "ef"}},
      {"character wrap before punctuation",
       "一二三，四",
       30,
       ui::LineBreakMode::CharWrap,
       {"一二三", "，四"}},
      {"word wrap keeps the punctuation with its character",
       "一二三，四",
       30,
       ui::LineBreakMode::WordWrap,
       {"一二", "三，四"}},
      {"character wrap keeps composed characters",
       "e\u0301e\u0301e\u0301",
       w("e\u0301e\u0301") + 1,
       ui::LineBreakMode::CharWrap,
       {"e\u0301e\u0301", "e\u0301"}},
      {"spaces hang and a line feed ends a line",
       "ab   cd\nef",
       w("ab c"),
       ui::LineBreakMode::WordWrap,
       {"ab   ", "cd", "ef"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(linesOf(c.text, font, c.width, c.mode), c.lines);
  }
}

TEST(FontFaceDeathTest, StopsWithTheMissingFilesName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ui::FontFace("/no/such/NotoSansCJK-Regular.ttc"),
               "/no/such/NotoSansCJK-Regular.ttc is missing.*fonts-noto-cjk");
}

}  // namespace
