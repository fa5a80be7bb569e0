// The ranking board's filter list and indicator explanation card.
#include "workbench/ranking/PLRankListPopverView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ImageView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Appends to the same vector that the choice block writes to, so one comparison can check which of
// the two ran first. It holds a reference, so the vector has to outlive the delegate.
struct Closing : PLPopViewDelegate {
  explicit Closing(std::vector<std::string>& events) : events(events) {}
  void didTapShadowView() override { events.push_back("closed"); }
  std::vector<std::string>& events;
};

// Collects one flag per image view found directly in a row, in row order, true when the image is
// visible. Three rows with the second one marked give {false, true, false}; a second image in a
// row would add a flag and shift the rest.
std::vector<bool> marks(const PLRankListPopverView& list) {
  std::vector<bool> out;
  for (const auto& row : list.rows())
    for (const auto& v : row->subviews())
      if (auto* mark = dynamic_cast<ui::ImageView*>(v.get())) out.push_back(!mark->isHidden());
  return out;
}

TEST(PLRankListPopverView, AChoiceReachesTheBlockBeforeTheListCloses) {
  WidgetScene s;
  std::vector<std::string> events;
  auto delegate = std::make_shared<Closing>(events);
  auto list = PLRankListPopverView::popoverRankListView({"综合排名", "工单关闭率", "客户满意度"});
  list->setDelegate(delegate);
  list->setPointY(104);
  // The {1} is the choice already made, which is why the middle mark shows before anything is
  // tapped.
  list->showToPoint(
      {1},
      [&](const std::vector<int64_t>& chosen) {
        events.push_back("chose " + std::to_string(chosen.at(0)));
      },
      0, 104);
  s.h.pump();
  EXPECT_EQ(marks(*list), (std::vector<bool>{false, true, false}));
  s.h.tap(list->rows().at(2).get());
  // Row 2 hands its index to the block, and the close follows. The vector comparison fails on a
  // swapped order as well as on a second call of either.
  EXPECT_EQ(events, (std::vector<std::string>{"chose 2", "closed"}));
  EXPECT_EQ(list->superview(), nullptr);
  EXPECT_EQ(list->shadeView()->superview(), nullptr);
}

TEST(PLRankListPopverView, TheListHangsUnderTheBarOverAShadeBelowIt) {
  struct Case {
    double pointY;
    std::vector<int64_t> chosen;
    double shadeTop;
  };
  // Three rows make the list 144 high. Hung at 104, the shade starts at 104 + 144 = 248 and fills
  // the remaining 564 points of the screen; hung at 0, the shade starts at 0 and covers the full
  // height.
  for (const auto& c : {Case{104, {}, 248}, Case{0, {0}, 0}}) {
    SCOPED_TRACE(c.pointY);
    WidgetScene s;
    std::vector<std::string> events;
    auto delegate = std::make_shared<Closing>(events);
    auto list = PLRankListPopverView::popoverRankListView({"周榜", "月榜", "年榜"});
    list->setDelegate(delegate);
    list->setPointY(c.pointY);
    bool chose = false;
    list->showToPoint(
        c.chosen, [&](const auto&) { chose = true; }, 0, c.pointY);
    s.h.pump();
    EXPECT_EQ(list->frame(), ui::Rect(0, c.pointY, 375, 144));
    EXPECT_EQ(list->shadeView()->frame(), ui::Rect(0, c.shadeTop, 375, 812 - c.shadeTop));
    if (c.chosen.empty()) {
      EXPECT_EQ(marks(*list), (std::vector<bool>{false, false, false}));
    }
    // A tap on the shade below the list closes it without a choice.
    s.h.tapAt(list->shadeView().get(), {100, list->shadeView()->frame().height() - 20});
    EXPECT_FALSE(chose);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_EQ(list->superview(), nullptr);
  }
}

TEST(PLRankListPopverView, TheCardScrollsItsExplanationAndClosesByItsButton) {
  struct Case {
    double height;
  };
  // The text area takes the card's height less 100. At 515 it is 415, exactly the content height;
  // at 465 it is 365, which leaves 50 points to scroll.
  for (const auto& c : {Case{515}, Case{465}}) {
    SCOPED_TRACE(c.height);
    WidgetScene s;
    auto card = PLRankListPopverView::explainCard(290, c.height);
    card->setFrame(ui::Rect(42, 100, 290, c.height));
    s.show(card);
    EXPECT_TRUE(s.shows("指标说明"));
    ASSERT_NE(card->explainScrollView(), nullptr);
    EXPECT_EQ(card->explainScrollView()->frame(), ui::Rect(0, 40, 290, c.height - 100));
    EXPECT_DOUBLE_EQ(card->explainScrollView()->contentSize().height, 415);
    ASSERT_NE(card->closeButton(), nullptr);
    // 24.5 is half the button's width of 49, so the button is centred on the middle of the
    // 290-wide card.
    EXPECT_EQ(card->closeButton()->frame(), ui::Rect(145 - 24.5, c.height - 60, 49, 70));
    s.h.tap(card->closeButton());  // no action yet: nothing happens
    int closed = 0;
    card->setDismissClick([&] { ++closed; });
    s.h.tap(card->closeButton());
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
