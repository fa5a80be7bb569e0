// The text-view row: a bold title measured to its text and a growing input whose final text and
// height changes reach the owner through the cell.
#include "customers/info_file/cells/PLUpdateCIFTextViewTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"
#include "tests/customers/info_file/cells/CIFCellTable.h"
#include "ui/style/PLConstants.h"

namespace {

// Shows the row from its constructor and counts what comes back: heightCalls for the requests to
// measure again, results for the texts handed over when editing ends. Both start empty before the
// row is built, so a call made during the first showing would be counted too.
struct TextRowScene : CIFCellScene {
  explicit TextRowScene(double width = 375) : CIFCellScene(width) {
    addRow<PLUpdateCIFTextViewTableViewCell>(
        "TextView", [this](PLUpdateCIFTextViewTableViewCell& cell) {
          // As the form does: an empty update that measures the rows again.
          cell.setCIFTextViewHeightBlock([this] {
            ++heightCalls;
            host->table->beginUpdates();
            host->table->endUpdates();
          });
          cell.setCIFTextViewResultBlock(
              [this](const std::string& text) { results.push_back(text); });
        });
    show();
  }
  PLUpdateCIFTextViewTableViewCell& row() { return cell<PLUpdateCIFTextViewTableViewCell>(0); }
  ui::View* input() { return &row().contentTextView().textView(); }

  int heightCalls = 0;
  std::vector<std::string> results;
};

// Ten characters four times over make 40, enough to wrap onto several lines while staying under
// the input's limit of 50.
std::string longText() {
  std::string text;
  for (int i = 0; i < 4; ++i) text += "幸福花园小区东门北侧";
  return text;
}

TEST(PLUpdateCIFTextViewTableViewCell, ANewRowShowsThePromptRightAlignedWithoutCounter) {
  TextRowScene s;
  auto& row = s.row();
  EXPECT_EQ(row.title(), "");
  EXPECT_EQ(row.titleLabel().frame().width(), 70);
  EXPECT_EQ(row.titleLabel().frame().minX(), 15);
  auto& input = row.contentTextView();
  EXPECT_EQ(input.alertView().text(), "请输入");
  EXPECT_TRUE(s.h.isVisible(&input.alertView()));
  EXPECT_EQ(input.alertView().textAlignment(), ui::TextAlignment::Right);
  EXPECT_EQ(input.maxNumber(), 50u);
  EXPECT_TRUE(input.shouldLimitTextHidden());
  EXPECT_DOUBLE_EQ(input.frame().minX(), row.titleLabel().frame().maxX());
  EXPECT_DOUBLE_EQ(input.frame().minY(), 16.5);

  // Setting empty content on an empty row changes no height, so the owner is not asked to measure.
  row.setContent("");
  EXPECT_EQ(s.heightCalls, 0);
  EXPECT_DOUBLE_EQ(s.rowHeight(0), 16.5 + 80 + 16.5);
}

TEST(PLUpdateCIFTextViewTableViewCell, TheTitleTakesItsMeasuredWidthAndTheInputTheRest) {
  struct Case {
    double screenWidth;
    // The same title at two screen widths keeps its own width, and the input takes up the
    // difference.
    std::string title;
  } cases[] = {{375, "工作单位名称"}, {320, "工作单位名称"}, {375, "现居住小区"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + " " + std::to_string(c.screenWidth));
    TextRowScene s(c.screenWidth);
    s.row().setTitle(c.title);
    s.h.pump();
    const double width = ui::textWidth(c.title, PLFont(PLFontNameType::semibold, 14));
    EXPECT_DOUBLE_EQ(s.row().titleLabel().frame().width(), width);
    EXPECT_EQ(s.row().titleLabel().text(), c.title);
    EXPECT_DOUBLE_EQ(s.row().contentTextView().tvWidth(), c.screenWidth - 45 - width);
  }
  // A title too long for one line is held to the screen width less 80.
  TextRowScene s(320);
  s.row().setTitle(longText());
  s.h.pump();
  // At 320 the title may take at most 240, which leaves the input at least 35.
  EXPECT_LE(s.row().titleLabel().frame().width(), 320 - 80);
  EXPECT_GE(s.row().contentTextView().tvWidth(), 320 - 45 - (320 - 80));
}

TEST(PLUpdateCIFTextViewTableViewCell, ALongContentAsksForHeightBeforeTheAssignmentReturns) {
  TextRowScene s;
  s.row().setTitle("工作详细地址");
  s.row().setContent(longText());
  // Checked before pump(), because the height block has to run inside setContent() itself and not
  // in a later layout pass.
  EXPECT_EQ(s.heightCalls, 1);
  s.h.pump();
  const double reported = s.row().contentTextView().oldHeight();
  EXPECT_GT(reported, 83);
  EXPECT_DOUBLE_EQ(s.rowHeight(0), 16.5 + reported + 16.5);
  EXPECT_DOUBLE_EQ(s.row().contentTextView().frame().height(), reported);

  // Another text of the same lines needs no new height.
  std::string same = longText();
  // Three bytes are one Chinese character in UTF-8, so one character is swapped for another and
  // the text keeps its length and its lines.
  same.replace(0, 3, "和");
  s.row().setContent(same);
  EXPECT_EQ(s.heightCalls, 1);
  // Back to empty shrinks the row again.
  s.row().setContent("");
  EXPECT_EQ(s.heightCalls, 2);
  s.h.pump();
  // The emptied input measures 81, one more than the 80 of a row that has not been filled yet.
  EXPECT_DOUBLE_EQ(s.rowHeight(0), 16.5 + 81 + 16.5);
}

TEST(PLUpdateCIFTextViewTableViewCell, EndingEditingHandsTheTrimmedTextWhateverTheTag) {
  struct Case {
    // The tag must not affect the handing over: 0, 7 and -3 each give exactly one result, even
    // when nothing was typed and the result is empty.
    long tag;
    std::string typed, handed;
  } cases[] = {{0, "", ""}, {0, "  工作单位  ", "工作单位"}, {7, " 小区 ", "小区"}, {-3, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " tag " + std::to_string(c.tag));
    TextRowScene s;
    s.row().contentTextView().setTag(c.tag);
    s.h.tap(s.input());
    if (!c.typed.empty()) s.h.type(s.input(), c.typed);
    s.h.endEditing();
    EXPECT_EQ(s.results, (std::vector<std::string>{c.handed}));
  }
}

TEST(PLUpdateCIFTextViewTableViewCell, ALineBreakEndsEditingAndTheTextStopsAtFifty) {
  TextRowScene s;
  s.h.type(s.input(), "东门");
  // The break itself does not become part of the text: the result is 东门 without a line end.
  s.h.pressReturn(s.input());
  EXPECT_EQ(s.results, (std::vector<std::string>{"东门"}));
  EXPECT_FALSE(s.input()->isFirstResponder());

  // The earlier two characters are still in the input, so 48 of the 51 letters fit. The limit
  // counts characters and not bytes, as 东门 alone takes six bytes.
  std::string fiftyOne(51, 'a');
  s.h.type(s.input(), fiftyOne);
  s.h.endEditing();
  EXPECT_EQ(s.results.back(), "东门" + std::string(48, 'a'));
}

}  // namespace
