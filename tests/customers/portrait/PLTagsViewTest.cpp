// The selectable tag buttons: rows that wrap within the screen width, the content height, and
// taps that select, deselect and keep the selection list.
#include "customers/portrait/PLTagsView.h"

#include <gtest/gtest.h>

#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"

namespace {

struct Scene {
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLTagsView> tags = std::make_shared<PLTagsView>(ui::Rect(0, 80, 375, 400));

  Scene() {
    h.setRoot(screen);
    screen->view()->addSubview(tags);
    h.pump();
  }
  ui::Button& button(size_t i) { return *tags->buttonsArray().at(i); }
};

// A text wider than the screen less the margins.
std::string tooWide() {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "很长";
  return text;
}

TEST(PLTagsView, ButtonsWrapWithinTheScreenWidth) {
  Scene s;
  EXPECT_EQ(s.tags->contentHeight(), 49) << "before any button was placed";
  s.tags->setDataArray({"自由", tooWide(), "内向"});
  ASSERT_EQ(s.tags->buttonsArray().size(), 3u);
  const double first = s.tags->textWidth("自由") + 20;
  EXPECT_EQ(s.button(0).frame(), ui::Rect(15, 10, first, 34));
  // The wide one is measured within the screen less the margins, and alone on its row.
  const double wide = s.tags->textWidth(tooWide());
  EXPECT_LE(wide, 375 - 30);
  EXPECT_GT(15 + wide + 20 + 15, 375);
  EXPECT_EQ(s.button(1).frame(), ui::Rect(15, 10 + 44, wide + 20, 34));
  EXPECT_EQ(s.button(2).frame().origin, (ui::Point{15, 10 + 44 + 44}));
  EXPECT_EQ(s.tags->contentHeight(), 10 + 44 + 44 + 34 + 15);

  // As the first button, it leaves the first row empty.
  s.tags->setDataArray({tooWide()});
  EXPECT_EQ(s.button(0).frame().origin, (ui::Point{15, 54}));
  // A look property places the buttons again.
  s.tags->setTopMargin(0);
  EXPECT_EQ(s.button(0).frame().origin, (ui::Point{15, 44}));
}

TEST(PLTagsView, TapsSelectAndDeselectTheFirstEqualTitle) {
  Scene s;
  s.tags->setDataArray({"自由", "内向"});
  s.tags->setSelectArray({"自由", "内向", "自由"});
  EXPECT_FALSE(s.button(0).isSelected()) << "setting the list selects no button";

  s.h.tap(&s.button(0));
  EXPECT_TRUE(s.button(0).isSelected());
  EXPECT_EQ(s.tags->selectArray(), (std::vector<std::string>{"自由", "内向", "自由", "自由"}));
  EXPECT_EQ(s.button(0).currentTitleColor(), ui::Color::whiteColor());
  s.h.tap(&s.button(0));
  EXPECT_FALSE(s.button(0).isSelected());
  EXPECT_EQ(s.tags->selectArray(), (std::vector<std::string>{"内向", "自由", "自由"}));
  EXPECT_EQ(s.button(0).currentTitleColor(), ui::Color::black());

  s.tags->setCouldClick(false);
  s.h.tap(&s.button(1));
  EXPECT_FALSE(s.button(1).isSelected());
  EXPECT_EQ(s.tags->selectArray(), (std::vector<std::string>{"内向", "自由", "自由"}));

  // New texts make new, unselected buttons and keep the list.
  s.tags->setCouldClick(true);
  s.h.tap(&s.button(1));
  s.tags->setDataArray({"内向"});
  EXPECT_FALSE(s.button(0).isSelected());
  EXPECT_EQ(s.tags->selectArray().back(), "内向");
}

TEST(PLTagsView, AnEmptyRectangleGivesAnEmptyImage) {
  EXPECT_EQ(PLTagsView::image(ui::Color::whiteColor(), ui::Rect())->size(), (ui::Size{0, 0}));
  auto filled = PLTagsView::image(PLThemeGreenColor(), ui::Rect(0, 0, 1, 34));
  EXPECT_EQ(filled->size(), (ui::Size{1, 34}));
  EXPECT_EQ(filled->pixelAt(0, 10), PLThemeGreenColor());
}

}  // namespace
