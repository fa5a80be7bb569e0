// The consent card: which taps it reports, and to whom.
#include "manager_home/PLPolicyPopView.h"

#include <gtest/gtest.h>

#include "platform/os/Utf16.h"
#include "platform/ui/ComposedCharacter.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/ui/Harness.h"

namespace {

struct Recorder : PLPolicyPopViewDelegate {
  void policyViewClickWithClickType(std::int64_t clickType) override { types.push_back(clickType); }
  std::vector<std::int64_t> types;
};

// The centre of the character at `index` as the label draws it: on its laid-out line, the lines
// stacked in a block centred in the label's height.
ui::Point pointOfIndex(const ui::Label& label, size_t index) {
  const ui::AttributedString text = label.attributedText();
  const ui::Rect area = label.textRect();
  const auto characters = ui::composedCharacters(text, label.effectiveFont());
  for (const auto& line : label.textLayout().lines) {
    if (index < line.range.location || index >= line.range.end()) continue;
    double x = area.minX();
    for (const auto& c : characters) {
      if (c.range.location < line.range.location || c.range.location >= line.range.end()) continue;
      if (c.range.location == index)
        return {x + c.advance / 2, area.minY() + line.y + line.height / 2};
      x += c.advance;
    }
  }
  ADD_FAILURE() << "not drawn: " << index;
  return {};
}

// Where the label draws the character a few places into `part`.
ui::Point pointOf(const ui::Label& label, const std::string& part) {
  return pointOfIndex(label, os::utf16Find(label.text(), part).location + 2);
}

struct Card {
  explicit Card(ui::Size size = {300, 400}) {
    h.setRoot(std::make_shared<ui::ViewController>());
    pop = std::make_shared<PLPolicyPopView>(ui::Rect({20, 100}, size));
    pop->setDelegate(recorder);
    h.window->addSubview(pop);
    h.pump();
    lower = h.find<PLAttributeTapLabel>();
    upper =
        h.find<ui::Label>([&](const ui::Label& l) { return l.text() == pop->contentTopText(); });
  }
  Harness h;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLPolicyPopView> pop;
  PLAttributeTapLabel* lower = nullptr;
  ui::Label* upper = nullptr;
};

TEST(PLPolicyPopView, ReportsEachLinkAndButtonByItsClickType) {
  Card c;
  ASSERT_NE(c.lower, nullptr);
  ASSERT_NE(c.upper, nullptr);
  EXPECT_NE(c.h.label("现场助手用户隐私政策"), nullptr);
  // Both paragraphs start with the same five-character indent.
  EXPECT_EQ(os::utf16Substring(c.pop->contentTopText(), 0, 5), "\u00A0 \u00A0 \u00A0");
  EXPECT_EQ(os::utf16Substring(c.pop->contentBottonText(), 0, 5), "\u00A0 \u00A0 \u00A0");

  c.h.tapAt(c.lower, pointOf(*c.lower, "《现场助手APP隐私政策》"));
  c.h.tapAt(c.lower, pointOf(*c.lower, "《现场助手APP服务协议》"));
  c.h.tapAt(c.lower, pointOf(*c.lower, "如您同意"));                 // outside the links
  c.h.tapAt(c.upper, pointOf(*c.upper, "《现场助手APP隐私政策》"));  // the plain paragraph
  c.h.tap(c.h.button("不同意"));
  c.h.tap(c.h.button("同意"));
  c.h.tap(c.h.button("同意"));  // the card keeps its buttons live
  EXPECT_EQ(c.recorder->types, (std::vector<std::int64_t>{0, 1, 2, 3, 3}));
}

TEST(PLPolicyPopView, WithoutADelegateEveryTapIsIgnored) {
  Card c;
  c.pop->setDelegate({});
  c.h.tap(c.h.button("同意"));
  c.h.tapAt(c.lower, pointOf(*c.lower, "《现场助手APP隐私政策》"));
  c.pop->setDelegate(c.recorder);
  c.recorder.reset();  // the presenting screen is gone
  c.h.tap(c.h.button("不同意"));
  SUCCEED();
}

TEST(PLPolicyPopView, TheParagraphsScrollBetweenTheTitleAndTheFixedBar) {
  Card c({280, 352.5});  // the sign-in screen's card
  auto* scroll = c.h.find<ui::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->contentSize().height, scroll->bounds().height());
  ui::Button* agree = c.h.button("同意");
  ASSERT_NE(agree, nullptr);
  const ui::Rect before = agree->convertRectTo(agree->bounds(), nullptr);
  EXPECT_DOUBLE_EQ(before.maxY(), 100 + 352.5);
  const double lowerTop = c.lower->convertRectTo(c.lower->bounds(), nullptr).minY();
  c.h.dragScrollView(scroll, {0, -200});
  EXPECT_LT(c.lower->convertRectTo(c.lower->bounds(), nullptr).minY(), lowerTop);
  EXPECT_EQ(agree->convertRectTo(agree->bounds(), nullptr), before);
  // The end of the lower paragraph can now be reached.
  c.h.tapAt(c.lower, pointOf(*c.lower, "《现场助手APP服务协议》"));
  EXPECT_EQ(c.recorder->types, std::vector<std::int64_t>{1});
}

}  // namespace

namespace {

// Every character of either title, on whichever line it is drawn, reports that title; the
// characters just outside them report nothing.
TEST(PLPolicyPopView, EveryCharacterOfATitleOpensItsOwnDocument) {
  Card c;
  const std::string text = c.lower->text();
  struct Link {
    std::string title;
    std::int64_t type;
  } links[] = {{"《现场助手APP隐私政策》", 0}, {"《现场助手APP服务协议》", 1}};
  for (const auto& link : links) {
    const os::Range range = os::utf16Find(text, link.title);
    ASSERT_NE(range.location, os::NotFound) << link.title;
    for (size_t i = range.location; i < range.end(); ++i) {
      c.recorder->types.clear();
      c.h.tapAt(c.lower, pointOfIndex(*c.lower, i));
      EXPECT_EQ(c.recorder->types, std::vector<std::int64_t>{link.type})
          << link.title << " character " << i - range.location;
    }
    for (size_t outside : {range.location - 1, range.end()}) {
      c.recorder->types.clear();
      c.h.tapAt(c.lower, pointOfIndex(*c.lower, outside));
      EXPECT_TRUE(c.recorder->types.empty()) << link.title << " beside, at " << outside;
    }
  }
}

}  // namespace

namespace {

// A finger put down on a link and dragged to read on scrolls the paragraphs and opens nothing; a
// tap on the link, where the drag left it, still opens it.
TEST(PLPolicyPopView, ADragFromALinkScrollsAndOpensNothing) {
  for (double by : {100.0, 150.0}) {
    SCOPED_TRACE(by);
    Card c({280, 352.5});  // the sign-in screen's card
    auto* scroll = c.h.find<ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const ui::Point from =
        c.lower->convertPointTo(pointOf(*c.lower, "《现场助手APP服务协议》"), nullptr);
    c.h.drag(from, {from.x, from.y - by});
    c.h.advance(ui::ScrollView::kDecelerationDuration);
    EXPECT_GT(scroll->contentOffset().y, 0);
    EXPECT_TRUE(c.recorder->types.empty());
    c.h.tapAt(c.lower, pointOf(*c.lower, "《现场助手APP服务协议》"));
    EXPECT_EQ(c.recorder->types, std::vector<std::int64_t>{1});
  }
}

}  // namespace
