// The consent card: which taps it reports, and to whom.
#include "manager_home/PLPolicyPopView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/os/Utf16.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/ui/Harness.h"

namespace {

struct Recorder : PLPolicyPopViewDelegate {
  void policyViewClickWithClickType(std::int64_t clickType) override { types.push_back(clickType); }
  std::vector<std::int64_t> types;
};

// Where the label draws the character a few places into `part`, as it lays out its lines.
ui::Point pointOf(const ui::Label& label, const std::string& part) {
  const ui::AttributedString text = label.attributedText();
  const size_t index = os::utf16Find(label.text(), part).location + 2;
  const double width = label.bounds().width();
  const double height = label.bounds().height();
  ui::TextFrame frame = ui::layoutTextFrame(text, label.font(), ui::Rect(0, 0, width, height));
  if (frame.visibleRange.length < text.length())
    frame = ui::layoutTextFrame(text, label.font(),
                                ui::Rect(0, 0, width, height + label.font().lineHeight()));
  const double n = static_cast<double>(frame.lines.size());
  for (size_t i = 0; i < frame.lines.size(); ++i) {
    const auto& line = frame.lines[i];
    if (index < line.range.location || index >= line.range.end()) continue;
    const double h = line.ascent + 2 * std::abs(line.descent) + line.leading;
    const double top = (height - h * n) / 2 + static_cast<double>(i) * h;
    const double x = (ui::offsetForStringIndex(text, label.font(), line, index) +
                      ui::offsetForStringIndex(text, label.font(), line, index + 1)) /
                     2;
    // The part of the line that lies inside the label, which a touch must land in.
    return {x, (std::max(top, 0.0) + std::min(top + h, height)) / 2};
  }
  ADD_FAILURE() << "not laid out: " << part;
  return {};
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
