// Attributed text laid out in a rectangle: the lines that fit, their metrics, and positions
// within a line, on the platform's measure (size 10: lines 14 high).
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"

namespace {

// Puts the size 10 font in the string's own attributes, so a test can pass layout a different font
// and still expect size 10 metrics.
ui::AttributedString text(const std::string& s) {
  ui::TextAttributes a;
  a.font = ui::Font::systemFont(10);
  return ui::AttributedString(s, a);
}

// Measures with the same font that text() sets, so sums of these widths can be compared with
// positions in a laid-out line.
double width(const std::string& s) {
  return ui::textWidth(s, ui::Font::systemFont(10));
}

TEST(TextFrame, KeepsTheLinesThatFitTheHeightWithTheirMetrics) {
  // "abc def " / "ghi" at 40 wide.
  auto t = text("abc def ghi");
  // A line counts only if its full 14 points fit: 27.9 still gives one line, 28 gives two. The
  // visible count includes the space at the break, so the first line covers 8 characters and both
  // cover 8 + 3 = 11.
  struct Case {
    double height;
    size_t lines;
    size_t visible;
  } cases[] = {{13, 0, 0}, {14, 1, 8}, {27.9, 1, 8}, {28, 2, 11}, {100, 2, 11}};
  for (const auto& c : cases) {
    // The size 17 argument must not affect the result, because the string's own size 10 font takes
    // precedence.
    auto frame = ui::layoutTextFrame(t, ui::Font::systemFont(17), ui::Rect(0, 0, 40, c.height));
    ASSERT_EQ(frame.lines.size(), c.lines) << "height " << c.height;
    EXPECT_EQ(frame.visibleRange, (os::Range{0, c.visible})) << "height " << c.height;
  }
  auto frame = ui::layoutTextFrame(t, ui::Font::systemFont(17), ui::Rect(0, 0, 40, 100));
  EXPECT_EQ(frame.lines[1].range, (os::Range{8, 3}));
  EXPECT_DOUBLE_EQ(frame.lines[1].ascent, 11);
  EXPECT_DOUBLE_EQ(frame.lines[1].descent, 3);
  EXPECT_DOUBLE_EQ(frame.lines[1].leading, 0);
  // The second line starts where the first ends, at 11 + 3 + 0 = 14.
  EXPECT_DOUBLE_EQ(frame.lines[1].y, 14);
}

TEST(TextFrame, PositionsWithinALineSnapToTheNearestCaret) {
  auto t = text("ab中c");
  // Caret i sits at the width of the first i characters, so four characters have five carets.
  const double carets[] = {0, width("a"), width("ab"), width("ab中"), width("ab中c")};
  auto frame = ui::layoutTextFrame(t, ui::Font::systemFont(10), ui::Rect(0, 0, 200, 20));
  ASSERT_EQ(frame.lines.size(), 1u);
  const auto& line = frame.lines[0];
  const auto indexAt = [&](double x) {
    return ui::stringIndexForPosition(t, ui::Font::systemFont(10), line, x);
  };
  // Positions outside the line clamp to its first or last caret.
  EXPECT_EQ(indexAt(-3), 0u);
  EXPECT_EQ(indexAt(90), 4u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(ui::offsetForStringIndex(t, ui::Font::systemFont(10), line, i), carets[i]);
    EXPECT_EQ(indexAt(carets[i]), i);
    // The last caret has no right-hand neighbour, and carets[i + 1] would read past the array.
    if (i == 4) continue;
    // Either side of the middle between two carets.
    const double middle = (carets[i] + carets[i + 1]) / 2;
    // The 0.1 offset keeps clear of the exact midpoint, leaving the tie untested.
    EXPECT_EQ(indexAt(middle - 0.1), i);
    EXPECT_EQ(indexAt(middle + 0.1), i + 1);
  }
}

TEST(TextFrame, AnAttachmentTakesItsBoundsInTheLine) {
  auto t = text("ab");
  auto image = ui::Image::filled(ui::Color::redColor(), {9, 20});
  // The attachment takes one index, giving a, image, b. Its own character carries no font, while b
  // keeps the one it had.
  t.insert(ui::AttributedString::withAttachment({image, ui::Rect(0, -4, 9, 20)}), 1);
  ASSERT_EQ(t.length(), 3u);
  EXPECT_EQ(t.attributesAt(1).attachment->image, image);
  EXPECT_FALSE(t.attributesAt(1).font);
  EXPECT_TRUE(t.attributesAt(2).font);
  auto frame = ui::layoutTextFrame(t, ui::Font::systemFont(10), ui::Rect(0, 0, 200, 40));
  ASSERT_EQ(frame.lines.size(), 1u);
  // The bounds start 4 below the baseline and are 20 high, so they reach 20 - 4 = 16 above it,
  // exceeding the text's 11 and 3.
  EXPECT_DOUBLE_EQ(frame.lines[0].ascent, 16);
  EXPECT_DOUBLE_EQ(frame.lines[0].descent, 4);
  EXPECT_DOUBLE_EQ(frame.lines[0].width, width("ab") + 9);
  // Index 2 is the caret just after the image.
  EXPECT_DOUBLE_EQ(ui::offsetForStringIndex(t, ui::Font::systemFont(10), frame.lines[0], 2),
                   width("a") + 9);
  // Too tall for a 14-point line: the line grows and no longer fits 14 points.
  EXPECT_TRUE(
      ui::layoutTextFrame(t, ui::Font::systemFont(10), ui::Rect(0, 0, 200, 14)).lines.empty());
}

}  // namespace
