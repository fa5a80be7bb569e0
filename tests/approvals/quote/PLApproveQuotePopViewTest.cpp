// The value pop-up: what the input lets through, what the buttons hand back, how it opens.
#include "approvals/quote/PLApproveQuotePopView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"

namespace {

// Also the key by which a test finds the input on screen.
constexpr const char* kPlaceholder = "小数点后保留两位";

// A pop-up built as the quote grid builds it, shown in the middle of the window.
struct Pop {
  // The texts are set before setupUI, and the pop-up joins the window only after that. The pump
  // then lets the layout and the opening focus settle, so tests start from the finished state.
  explicit Pop(const std::string& origin, std::optional<std::string> name = "拆除墙面",
               const std::string& type = "的工程量") {
    h.setRoot(std::make_shared<ui::ViewController>());
    // The name counts for at most 140 and the type for its full width, plus 88 for the rest. Four
    // characters at size 14 measure 56, so the default texts give 56 + 56 + 88 = 200. A missing
    // name is measured as empty text.
    const double width =
        std::min(PLString::calculateWidthWithText(name.value_or(""), PLSemiboldFont(14), 20),
                 140.0) +
        PLString::calculateWidthWithText(type, PLRegularFont(14), 20) + 88;
    pop = std::make_shared<PLApproveQuotePopView>(ui::Rect(20, 200, width, 136.5));
    pop->setProjectName(std::move(name));
    pop->setTypeName(type);
    pop->setUnitName("米");
    pop->setOriginValue(origin);
    pop->setupUI();
    h.window->addSubview(pop);
    h.pump();
  }
  // Kept apart from the constructor so that a test can leave the pop-up without a block. The block
  // captures this, so the Pop must stay in place while its buttons are tapped.
  void record() {
    pop->setClickBlock([this](const std::string& text) { results.push_back(text); });
  }

  Harness h;
  std::shared_ptr<PLApproveQuotePopView> pop;
  std::vector<std::string> results;
};

enum class Edit { Type, Paste, Delete };
// Steps build on each other: each edit starts from the text the previous one left. Delete ignores
// the step's text.
struct Step {
  Edit edit;
  std::string text;      // typed or pasted
  std::string expected;  // the input afterwards
};
// The name becomes part of the test's name, so it must be unique and made of plain letters and
// digits.
struct FilterCase {
  const char* name;
  std::string origin;
  std::vector<Step> steps;
};

class PLApproveQuotePopViewFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(PLApproveQuotePopViewFilter, KeepsAtMostTwoCharactersAfterTheLastPoint) {
  const FilterCase& c = GetParam();
  Pop p(c.origin);
  ui::TextField* field = p.pop->textField();
  ASSERT_NE(field, nullptr);
  for (const Step& step : c.steps) {
    switch (step.edit) {
      case Edit::Type:
        p.h.type(field, step.text);
        break;
      case Edit::Paste:
        p.h.paste(field, step.text);
        break;
      case Edit::Delete:
        p.h.deleteBackward(field);
        break;
    }
    // Checked after every step, because a refused edit must leave the text exactly as it was.
    EXPECT_EQ(field->text(), step.expected) << "after " << step.text;
  }
}

// The limit applies to the text an edit would produce, counted from its last point. "1.2" plus "."
// has nothing after the last point, "34" fills both places, and "5" would be a third and is
// refused. Text without a point has no limit, so ",1234" passes. The family emoji is several code
// points but counts as one character: after "1.5" it takes the second place, and "6" is refused.
INSTANTIATE_TEST_SUITE_P(
    Edits, PLApproveQuotePopViewFilter,
    testing::Values(
        FilterCase{"SecondPlace", "12.3", {{Edit::Type, "4", "12.34"}, {Edit::Type, "5", "12.34"}}},
        FilterCase{"LongPasteRefusedWhole", "", {{Edit::Paste, "3.14159", ""}}},
        FilterCase{
            "SecondPointCountsFromTheLast",
            "1.2",
            {{Edit::Type, ".", "1.2."}, {Edit::Type, "34", "1.2.34"}, {Edit::Type, "5", "1.2.34"}}},
        FilterCase{"ThreePlacesMayShrink", "1.125", {{Edit::Delete, "", "1.12"}}},
        FilterCase{"ThreePlacesMayNotGrow", "1.125", {{Edit::Type, "6", "1.125"}}},
        FilterCase{"CommaIsNoPoint", "", {{Edit::Type, ",1234", ",1234"}}},
        FilterCase{"LonePoint", "", {{Edit::Type, ".", "."}}},
        FilterCase{"TrailingPoint", "", {{Edit::Type, "5.", "5."}}},
        FilterCase{"LeadingPoint", "", {{Edit::Type, ".25", ".25"}}},
        FilterCase{"EmojiCountsOnce",
                   "1.5",
                   {{Edit::Paste, "👨‍👩‍👧", "1.5👨‍👩‍👧"},
                    {Edit::Type, "6", "1.5👨‍👩‍👧"}}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// No tap comes before these checks, so the focus must come from opening the pop-up itself.
TEST(PLApproveQuotePopView, OpensEditingTheCurrentValueOnTheDecimalPad) {
  Pop p("12.5");
  ui::TextField* field = p.h.field(kPlaceholder);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field, p.pop->textField());
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_EQ(field->text(), "12.5");
  EXPECT_EQ(field->keyboardType(), ui::KeyboardType::DecimalPad);
  EXPECT_NE(p.h.label("重新输入"), nullptr);
  EXPECT_NE(p.h.label("米"), nullptr);
}

TEST(PLApproveQuotePopView, ButtonsHandBackTheTextAndLeaveThePopUpUp) {
  Pop p("");
  p.record();
  p.h.tap(p.h.button("确定"));
  p.h.tap(p.h.button("取消"));
  p.h.type(p.pop->textField(), "7.5");
  p.h.tap(p.h.button("确定"));
  p.h.tap(p.h.button("取消"));
  // 确定 hands back the current text, even when empty, while 取消 hands back an empty string although
  // the field still holds "7.5". An empty result can therefore come from either button. Neither
  // closes the pop-up, which is left to the receiver of the block.
  EXPECT_EQ(p.results, (std::vector<std::string>{"", "", "7.5", ""}));
  EXPECT_TRUE(p.h.isVisible(p.pop.get()));
}

// record() is not called, so both taps run with no block set.
TEST(PLApproveQuotePopView, WithoutABlockTheButtonsDoNothing) {
  Pop p("3");
  p.h.tap(p.h.button("确定"));
  p.h.tap(p.h.button("取消"));
  EXPECT_EQ(p.pop->superview(), p.h.window.get());
  EXPECT_TRUE(p.h.isVisible(p.pop.get()));
  EXPECT_EQ(p.pop->textField()->text(), "3");
}

TEST(PLApproveQuotePopView, ALongLineNameIsCutAndTheTypeFollowsItsLabel) {
  const std::string longName = "卫生间防水层整体拆除重做";  // 12 characters: 168 at 14
  Pop p("", longName);
  // Found by its full text, so the cut is only in the label's width: 168 is limited to 140, and
  // the string stays whole.
  ui::Label* name = p.h.label(longName);
  ui::Label* type = p.h.label("的工程量");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(name->frame(), ui::Rect(72.5, 15, 140, 20));
  // The type starts 4 after the name's right edge: 72.5 + 140 + 4 = 216.5.
  EXPECT_EQ(type->frame(), ui::Rect(216.5, 15, 56, 20));
  EXPECT_EQ(p.pop->frame().width(), 140 + 56 + 88);
}

}  // namespace
