/*
 * Checks an input bar that holds at most fifty characters, grows with its text and confirms by
 * button or done key. BarScene gives it a return block that reads the remark back from the bar, so
 * the recorded texts also show that the remark is up to date when the block runs. Text enters
 * through simulated typing, pasting and composing, or directly by setTextRemark(), and the frames
 * are compared after a pump.
 */
#include "ui/text/PLTextInputKeyboardView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Keyboard.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct BarScene : WidgetScene {
  BarScene() {
    bar->setTextPalceholder("添加文字");
    bar->setDidSuccessReturn([this] { confirmed.push_back(bar->textRemark()); });
    show(bar);
  }
  ui::View* area() { return &bar->contentTextView(); }

  std::shared_ptr<PLTextInputKeyboardView> bar =
      std::make_shared<PLTextInputKeyboardView>(ui::Rect(0, 400, 375, 40));
  std::vector<std::string> confirmed;
};

TEST(PLTextInputKeyboardView, KeepsTheTextWithinFiftyWholeCharacters) {
  struct Case {
    const char* name;
    std::function<void(BarScene&)> act;
    std::string text;
  };
  const std::string fifty(50, 'x');
  // An emoji counts as two towards the limit. With 49 letters before it the total would be 51, so
  // it is dropped whole and 49 letters stay.
  const std::vector<Case> cases = {
      {"a 51st character", [&](BarScene& s) { s.h.type(s.area(), fifty + "y"); }, fifty},
      {"an emoji across the limit",
       [&](BarScene& s) { s.h.type(s.area(), std::string(49, 'x') + "😀"); }, std::string(49, 'x')},
      {"a paste", [&](BarScene& s) { s.h.paste(s.area(), std::string(80, 'z')); },
       std::string(50, 'z')},
      {"a composition, cut on its commit",
       [&](BarScene& s) {
         s.h.type(s.area(), std::string(48, 'x'));
         // The pending letters bring the text to 56 and are left alone, as cutting them would
         // disturb the composition. The commit makes 48 + 3 = 51, so the last character goes.
         s.h.compose(s.area(), "zhongguo");
         EXPECT_EQ(s.bar->contentTextView().text(), std::string(48, 'x') + "zhongguo");
         s.h.commitComposition(s.area(), "中国人");
       },
       std::string(48, 'x') + "中国"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarScene s;
    c.act(s);
    EXPECT_EQ(s.bar->contentTextView().text(), c.text);
    // The shown text and the stored remark have to be cut alike, or the owner would receive more
    // than the user sees.
    EXPECT_EQ(s.bar->textRemark(), c.text);
    EXPECT_TRUE(s.bar->placeholderLab().isHidden());
  }
}

TEST(PLTextInputKeyboardView, GrowsWithItsLines) {
  BarScene s;
  // An empty area is 20 high and the bar adds 20 around it, which gives 40.
  EXPECT_EQ(s.bar->contentTextView().frame().size.height, 20);
  EXPECT_EQ(s.bar->frame().size.height, 40);
  const std::string twoLines = "第一行\n第二行";
  s.bar->setTextRemark(twoLines);
  s.h.pump();
  // The text is measured at the bar's width less 30, and the area gets 5 points more than the text
  // needs.
  const double expected =
      PLString::calculateHeightWithText(twoLines, ui::Font::systemFont(14), 375 - 30) + 5;
  // Shows that the text itself takes more than 20 points, so the checks below really see a grown
  // area.
  EXPECT_GT(expected, 25);
  EXPECT_EQ(s.bar->contentTextView().frame().size.height, expected);
  EXPECT_EQ(s.bar->frame().size.height, expected + 20);
  EXPECT_TRUE(s.bar->placeholderLab().isHidden());
  // Emptying the text brings the area back to its least height instead of leaving it grown.
  s.bar->setTextRemark("");
  s.h.pump();
  EXPECT_EQ(s.bar->contentTextView().frame().size.height, 20);
  EXPECT_FALSE(s.bar->placeholderLab().isHidden());
}

TEST(PLTextInputKeyboardView, ConfirmsByButtonOrDoneKey) {
  {
    BarScene s;
    s.h.type(s.area(), "标注");
    s.h.tap(s.h.button("确定"));
    EXPECT_EQ(s.confirmed, std::vector<std::string>{"标注"});
    // The button leaves ending editing to the owner.
    EXPECT_TRUE(s.bar->contentTextView().isFirstResponder());
    // The done key confirms a second time and then ends editing; it leaves no line break in the
    // text or the remark.
    s.h.pressReturn(s.area());
    EXPECT_EQ(s.confirmed, (std::vector<std::string>{"标注", "标注"}));
    EXPECT_FALSE(s.bar->contentTextView().isFirstResponder());
    EXPECT_EQ(s.bar->textRemark(), "标注");
    EXPECT_EQ(s.bar->contentTextView().text(), "标注");
  }
  {
    // Without a block the button does nothing and the done key only ends editing.
    BarScene s;
    // Replaces the block set by the scene, so nothing is recorded in this part.
    s.bar->setDidSuccessReturn(nullptr);
    s.bar->inputViewBecomeFirstResponder(true);
    s.h.type(s.area(), "ab");
    s.h.tap(s.h.button("确定"));
    EXPECT_TRUE(s.bar->contentTextView().isFirstResponder());
    s.h.pressReturn(s.area());
    EXPECT_FALSE(s.bar->contentTextView().isFirstResponder());
    EXPECT_EQ(s.bar->contentTextView().text(), "ab");
  }
}

}  // namespace
