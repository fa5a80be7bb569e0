/*
 * Tests what the supplement adds to a plain platform text area: a placeholder, a length limit with
 * a counter, a line limit, automatic height and a change block. AreaScene installs the supplement
 * before showing the area; after that, static calls take the area they apply to. Typing, pasting
 * and composing then set off the limits and the labels. The last test checks that an area's
 * observer goes away together with the area.
 */
#include "ui/text/PLTextViewSupplement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct AreaScene : WidgetScene {
  // Runs for every scene, so install() has to bear being called many times in one process.
  AreaScene() {
    PLTextViewSupplement::install();
    show(area);
  }
  std::shared_ptr<ui::TextView> area = std::make_shared<ui::TextView>(ui::Rect(10, 100, 300, 60));
};

TEST(PLTextViewSupplement, TheLengthLimitCutsWholeCharactersAndSparesCompositions) {
  struct Case {
    const char* name;
    std::vector<std::string> keyboards;
    std::function<void(AreaScene&)> act;
    std::string text;
    std::string counter;
  };
  // The emoji counts as two: "abcd" and the emoji make 6, over the limit of 5, so it goes whole
  // and the counter reads 4/5.
  const std::vector<Case> cases = {
      {"latin", {"en-US"}, [](AreaScene& s) { s.h.type(s.area.get(), "abcdefg"); }, "abcde", "5/5"},
      {"emoji across the limit",
       {"en-US"},
       [](AreaScene& s) { s.h.type(s.area.get(), "abcd😀"); },
       "abcd",
       "4/5"},
      {"composition on the second keyboard",
       {"en-US", "zh-Hans"},
       [](AreaScene& s) {
         s.h.type(s.area.get(), "abc");
         s.h.compose(s.area.get(), "zhongguo");
         EXPECT_EQ(s.area->text(), "abczhongguo");
         // The text holds 11 letters during the composition, but the counter stops at the limit.
         // After the commit, 3 + 3 = 6 characters are cut to 5.
         EXPECT_EQ(PLTextViewSupplement::wordCountLabel(*s.area)->text(), "5/5");
         s.h.commitComposition(s.area.get(), "中国人");
       },
       "abc中国",
       "5/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The active keyboards are global, so they are set before the scene is built and put back
    // after the loop.
    ui::TextInputMode::setActiveInputModes(c.keyboards);
    AreaScene s;
    PLTextViewSupplement::setPlaceholder(*s.area, "请输入");
    PLTextViewSupplement::setLimitLength(*s.area, 5);
    c.act(s);
    EXPECT_EQ(s.area->text(), c.text);
    EXPECT_EQ(PLTextViewSupplement::wordCountLabel(*s.area)->text(), c.counter);
    EXPECT_TRUE(PLTextViewSupplement::placeholderLabel(*s.area)->isHidden());
  }
  ui::TextInputMode::setActiveInputModes({"en-US"});
}

TEST(PLTextViewSupplement, ThePlaceholderShowsOnlyOverAnEmptyText) {
  AreaScene s;
  PLTextViewSupplement::setPlaceholder(*s.area, "请输入");
  ui::Label* label = PLTextViewSupplement::placeholderLabel(*s.area);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->frame().origin, (ui::Point{7, 7}));
  std::vector<std::string> reported;
  PLTextViewSupplement::setInfoBlock(
      *s.area, [&](const std::string& text, ui::Size) { reported.push_back(text); });
  s.h.type(s.area.get(), "a");
  EXPECT_TRUE(label->isHidden());
  // Deleting the last letter brings the placeholder back and is reported too, as an empty text.
  s.h.deleteBackward(s.area.get());
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(reported, (std::vector<std::string>{"a", ""}));
}

TEST(PLTextViewSupplement, TheLineLimitRemovesWholeCharacters) {
  AreaScene s;
  PLTextViewSupplement::setLimitLines(*s.area, 2);
  const std::string pasted = "😀😀😀\n😀😀😀\n😀😀😀\n😀😀😀";
  s.h.paste(s.area.get(), pasted);
  const std::string kept = s.area->text();
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), pasted.size());
  // What is kept has to be a prefix of the paste: characters are removed from the end and nothing
  // inside is altered.
  EXPECT_EQ(pasted.substr(0, kept.size()), kept);
  // Never half an emoji: the kept text ends on a whole character.
  EXPECT_EQ(kept.substr(kept.size() - 4), "😀");
  EXPECT_LE(PLTextViewSupplement::getTextContentSize(*s.area).height,
            static_cast<float>(s.area->font().lineHeight()) * 2.0F);
}

TEST(PLTextViewSupplement, AnAutoHeightAreaGrowsAndNeverShrinksBelowItsLaidOutFrame) {
  AreaScene s;
  PLTextViewSupplement::setAutoHeight(*s.area, true);
  s.h.pump();
  s.h.paste(s.area.get(), "1\n2\n3\n4\n5");
  s.h.advance(0.2);
  const double grown = s.area->frame().size.height;
  EXPECT_GT(grown, 60);
  EXPECT_FALSE(s.area->isScrollEnabled());
  // The pasted text has 9 characters, so deleting 8 leaves a single line. The frame still keeps
  // the height it grew to.
  s.h.deleteBackward(s.area.get(), 8);
  s.h.advance(0.2);
  EXPECT_EQ(s.area->frame().size.height, grown);
}

TEST(PLTextViewSupplement, EveryAreaLosesBouncingAndItsValuesDieWithIt) {
  AreaScene s;
  auto inner = std::make_shared<ui::TextView>(ui::Rect(0, 200, 200, 50));
  // Switched on first, so that the check below cannot pass on a default value. No supplement value
  // is set on this area, yet its layout turns bouncing off.
  inner->setBounces(true);
  s.show(inner);
  inner->setNeedsLayout();
  s.h.pump();
  EXPECT_FALSE(inner->bounces());

  // Other areas may be observing as well, so the counts are compared with this starting value and
  // not with fixed numbers.
  const size_t before =
      os::NotificationCenter::defaultCenter().observerCount(ui::kTextViewTextDidChangeNotification);
  PLTextViewSupplement::setLimitLength(*inner, 10);
  EXPECT_EQ(
      os::NotificationCenter::defaultCenter().observerCount(ui::kTextViewTextDidChangeNotification),
      before + 1);
  // The superview holds a reference too, so the area has to leave it before the reset can destroy
  // it.
  inner->removeFromSuperview();
  inner.reset();
  EXPECT_EQ(
      os::NotificationCenter::defaultCenter().observerCount(ui::kTextViewTextDidChangeNotification),
      before);
}

}  // namespace
