/*
 * Tests the remarks row, with its title, text area, counter and placeholder, and also the tinted
 * caret and a text field without a menu. RowScene configures a row, connects a delegate that
 * records what it hears and shows the row. Simulated typing, pasting and composing go to the text
 * area, and the tests compare the shown text, the stored remarks and the recorded calls. Ending
 * editing is a step of its own: it trims the text and makes even a row of fixed height report what
 * it needs.
 */
#include "ui/text/PLTextView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Keyboard.h"
#include "platform/ui/MenuController.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/text/PLTintText.h"

namespace {

// Repeats a whole piece, since a Chinese character takes several bytes and the string constructor
// can repeat just one.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A row on a screen with a delegate that records every callback.
struct RowScene : WidgetScene {
  // Without a limit the row is left unconfigured. A total height of 0 lets the row report its
  // height during typing; a value such as 130 makes it fixed.
  explicit RowScene(std::optional<size_t> limit = 300, double totalHeight = 0) {
    row->setTag(7);
    if (limit)
      row->configLeftTitle("备注", std::nullopt, std::nullopt, std::nullopt, *limit, totalHeight);
    // The tag set above comes back with the call, which lets an owner of several rows tell them
    // apart.
    delegate->plTextViewHeightChanged = [this](double height, long tag) {
      EXPECT_EQ(tag, 7);
      heights.push_back(height);
    };
    delegate->plTextViewResignFirstResponderWithTag = [this](long tag) {
      EXPECT_EQ(tag, 7);
      ++resigned;
    };
    delegate->plTextViewRemarksLenthChanged = [this](bool notEmpty) {
      lengthChanges.push_back(notEmpty);
    };
    // What an owner that keeps its own copy reads when it hears of a change.
    delegate->plTextViewDidChange = [this](long) { heard = row->remarks().value_or(""); };
    row->setPlTXDelegate(delegate);
    show(row);
  }
  ui::View* area() { return &row->textView(); }
  std::string text() { return row->textView().text(); }

  std::shared_ptr<PLTextView> row = std::make_shared<PLTextView>(ui::Rect(0, 100, 375, 150));
  std::shared_ptr<PLTextViewDelegate> delegate = std::make_shared<PLTextViewDelegate>();
  std::vector<double> heights;
  std::vector<bool> lengthChanges;
  int resigned = 0;
  std::string heard;
};

TEST(PLTextView, TypingKeepsTheTextWithinTheLimitInWholeCharacters) {
  struct Case {
    const char* name;
    std::optional<size_t> limit;  // none: the row is never configured
    std::vector<std::string> keyboards;
    std::function<void(RowScene&)> act;
    std::string text;
    std::string counter;
  };
  const std::string latin301 = repeat("a", 301);
  // The limit counts an emoji as two. "abcd" and an emoji make 6: a limit of 5 drops the emoji
  // whole and shows 4/5, while a limit of 6 keeps it, drops the x after it and shows 6/6.
  const std::vector<Case> cases = {
      {"latin beyond the limit",
       300,
       {"en-US"},
       [&](RowScene& s) { s.h.type(s.area(), latin301); },
       repeat("a", 300),
       "300/300"},
      {"pinyin committed at the limit, Chinese first",
       5,
       {"zh-Hans", "en-US"},
       [](RowScene& s) {
         // Four letters and eight pending ones make 12, far over the limit of 5. The commit leaves
         // 4 + 2 = 6, so the last character is cut.
         s.h.type(s.area(), "abcd");
         s.h.compose(s.area(), "zhongguo");
         // The pending composition passes the limit uncut.
         EXPECT_EQ(s.text(), "abcdzhongguo");
         s.h.commitComposition(s.area(), "中国");
       },
       "abcd中",
       "5/5"},
      {"pinyin committed at the limit, Chinese second",
       5,
       {"en-US", "zh-Hans"},
       [](RowScene& s) {
         // The same steps with the keyboards in the other order: the result must not depend on
         // which one comes first.
         s.h.type(s.area(), "abcd");
         s.h.compose(s.area(), "zhongguo");
         EXPECT_EQ(s.text(), "abcdzhongguo");
         s.h.commitComposition(s.area(), "中国");
       },
       "abcd中",
       "5/5"},
      {"emoji across the limit",
       5,
       {"en-US"},
       [](RowScene& s) { s.h.type(s.area(), "abcd😀"); },
       "abcd",
       "4/5"},
      {"emoji within the limit",
       6,
       {"en-US"},
       [](RowScene& s) { s.h.type(s.area(), "abcd😀x"); },
       "abcd😀",
       "6/6"},
      {"paste beyond the limit",
       200,
       {"en-US"},
       [](RowScene& s) { s.h.paste(s.area(), repeat("字", 1000)); },
       repeat("字", 200),
       "200/200"},
      {"never configured",
       std::nullopt,
       {"en-US"},
       [](RowScene& s) { s.h.type(s.area(), "abc"); },
       "",
       "0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the row exists, and reset after the loop because the setting outlives the scene.
    ui::TextInputMode::setActiveInputModes(c.keyboards);
    RowScene s(c.limit);
    c.act(s);
    EXPECT_EQ(s.text(), c.text);
    EXPECT_EQ(s.row->remarks().value_or(""), c.text);
    EXPECT_EQ(s.heard, c.text) << "the owner heard the text before its cut";
    // An unconfigured row acts as if its limit were 0: the three typed letters are removed, the
    // counter reads 0/0 and it stays hidden like any counter over an empty text.
    EXPECT_EQ(s.row->textLimitLabel().text(), c.counter);
    EXPECT_EQ(s.row->textLimitLabel().isHidden(), c.text.empty());
  }
  ui::TextInputMode::setActiveInputModes({"en-US"});
}

TEST(PLTextView, TheDoneKeyEndsEditingWithoutALineBreak) {
  RowScene s;
  s.h.type(s.area(), "ab");
  EXPECT_TRUE(s.row->textView().isFirstResponder());
  EXPECT_FALSE(s.row->textLimitLabel().isHidden());
  s.h.pressReturn(s.area());
  EXPECT_EQ(s.text(), "ab");
  EXPECT_FALSE(s.row->textView().isFirstResponder());
  // One press has to give one call, although the key both ends editing and would otherwise insert
  // a line break.
  EXPECT_EQ(s.resigned, 1);
  EXPECT_TRUE(s.row->textLimitLabel().isHidden());
  // Position 2 is the end of "ab", so the line break that was held back did not move it.
  EXPECT_EQ(s.row->rightRange().location, 2u);
}

TEST(PLTextView, EndingTrimsSpacesAndTabsButKeepsLineBreaks) {
  // A text of nothing but spaces and tabs becomes empty, which brings the placeholder back. Line
  // breaks stay, both at the end and between lines.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" note\t", "note"}, {"note\n", "note\n"}, {" \t ", ""}, {"\t两行\n文字 ", "两行\n文字"}};
  for (const auto& [pasted, kept] : cases) {
    SCOPED_TRACE(pasted);
    RowScene s;
    s.h.paste(s.area(), pasted);
    s.h.endEditing();
    EXPECT_EQ(s.text(), kept);
    EXPECT_EQ(s.row->remarks(), kept);
    EXPECT_EQ(s.row->alertView().isHidden(), !kept.empty());
  }
}

TEST(PLTextView, ReportsTheHeightItNeedsOnlyWhenItMovesMoreThanTwoPoints) {
  {
    // Empty needs 81, within 2 of the initial 80.
    RowScene s;
    s.h.type(s.area(), "a");
    s.h.deleteBackward(s.area());
    s.h.endEditing();
    // No remarks at all are measured like an empty text, so this gives 81 again and no report.
    s.row->setRemarks(std::nullopt);
    EXPECT_TRUE(s.heights.empty());
    // The unreported 81 is not taken over, so small moves are measured from 80 and cannot add up
    // unnoticed.
    EXPECT_EQ(s.row->oldHeight(), 80);
  }
  {
    // Several lines are reported while typing, and only once per change of height.
    RowScene s;
    s.h.paste(s.area(), "第一行\n第二行\n第三行");
    ASSERT_EQ(s.heights.size(), 1u);
    // The starting 80 and the tolerance of 2 make 82, and a reported height has to lie above that.
    EXPECT_GE(s.heights[0], 83);
    EXPECT_EQ(s.row->oldHeight(), s.heights[0]);
    s.h.endEditing();
    // Ending editing measures the text again, but it matches the height just reported, so no
    // second call follows.
    EXPECT_EQ(s.heights.size(), 1u);
    s.row->setRemarks("");
    // The 81 that went unreported above is reported here, because it is now compared with the
    // height of three lines and not with 80.
    EXPECT_EQ(s.heights.back(), 81);
  }
  {
    // A fixed row reports nothing while typing, but does when editing ends.
    RowScene s(300, 130);
    s.h.paste(s.area(), "第一行\n第二行\n第三行");
    EXPECT_TRUE(s.heights.empty());
    s.h.endEditing();
    EXPECT_EQ(s.heights.size(), 1u);
  }
}

TEST(PLTextView, ReportsWhenTheRemarksBecomeEmptyOrNot) {
  RowScene s;
  EXPECT_FALSE(s.row->alertView().isHidden());
  EXPECT_EQ(s.row->alertView().text(), "请填写补充说明...");
  s.h.type(s.area(), "ab");
  // Two letters give one entry: the call marks the change between empty and not empty, and not
  // every edit.
  EXPECT_EQ(s.lengthChanges, std::vector<bool>{true});
  EXPECT_TRUE(s.row->alertView().isHidden());
  s.h.deleteBackward(s.area(), 2);
  EXPECT_EQ(s.lengthChanges, (std::vector<bool>{true, false}));
  EXPECT_FALSE(s.row->alertView().isHidden());
  EXPECT_TRUE(s.row->textLimitLabel().isHidden());
}

TEST(PLTextView, ATitleLessRowStartsItsTextAtItsTop) {
  // A left or a middle title moves the area down to 41; with neither, the text starts at 0. The
  // placeholder has to follow, so its frame is compared with the area's.
  struct Case {
    std::optional<std::string> left, middle;
    double areaTop;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, std::nullopt, 0},
                                         {std::nullopt, "标题", 41},
                                         {"备注", std::nullopt, 41}}) {
    WidgetScene s;
    auto row = std::make_shared<PLTextView>(ui::Rect(0, 0, 375, 150));
    row->configLeftTitle(c.left, c.middle, std::nullopt, "请输入", 100, 0);
    s.show(row);
    EXPECT_EQ(row->textView().frame().minY(), c.areaTop);
    EXPECT_EQ(row->alertView().frame(), row->textView().frame());
    EXPECT_EQ(row->alertView().text(), "请输入");
  }
}

TEST(PLTintText, TheCaretIsThreeWideAndFourteenHighOnTheLine) {
  WidgetScene s;
  auto area = s.show(std::make_shared<PLTintTextView>(ui::Rect(0, 100, 200, 80)));
  auto field = s.show(std::make_shared<PLTintTextField>(ui::Rect(0, 200, 200, 40)));
  // The qualified calls skip the overrides and give the platform's own caret for the same
  // position, to compare with.
  const std::vector<std::pair<ui::Rect, ui::Rect>> carets = {
      {area->caretRectForPosition(0), area->ui::TextView::caretRectForPosition(0)},
      {field->caretRectForPosition(0), field->ui::TextField::caretRectForPosition(0)}};
  for (const auto& [tinted, platform] : carets) {
    EXPECT_EQ(tinted.size, (ui::Size{3, 14}));
    EXPECT_EQ(tinted.origin.x, platform.origin.x);
    // The caret is shortened around its middle. A platform caret from 10 to 30 has its middle at
    // 20, so the tinted one would run from 13 to 27.
    EXPECT_DOUBLE_EQ(tinted.midY(), platform.midY());
  }
  // The placeholder moves 7 points to the right and keeps the full width of 200.
  EXPECT_EQ(field->placeholderRectForBounds(field->bounds()), ui::Rect(7, 0, 200, 40));
}

TEST(PLTextField, ALongPressShowsNoMenu) {
  WidgetScene s;
  auto plain = s.show(std::make_shared<ui::TextField>(ui::Rect(0, 100, 200, 40)));
  auto field = s.show(std::make_shared<PLTextField>(ui::Rect(0, 200, 200, 40)));
  s.h.type(plain.get(), "abc");
  s.h.longPress(plain.get());
  // The plain field has to show the menu first; otherwise the check on the other field would pass
  // even if the simulated press did nothing.
  ASSERT_TRUE(ui::MenuController::shared().isMenuVisible());
  s.h.type(field.get(), "abc");
  s.h.longPress(field.get());
  EXPECT_FALSE(ui::MenuController::shared().isMenuVisible());
  EXPECT_EQ(field->text(), "abc");
}

}  // namespace
