// The interaction card: three tiles in three quarters, their values written by tag.
#include "customers/portrait/PLUserportraitListCustomerInteractionTableViewCell.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

TEST(PLUserportraitListCustomerInteractionTableViewCell, ThreeTilesTakeThreeQuartersOfTheCard) {
  PortraitRowScene<PLUserportraitListCustomerInteractionTableViewCell> s(169);
  auto& row = *s.row;
  // The card is 345 x 144 (insets 8, 15, 17, 15): quarters of 172.5 x 72.
  struct Case {
    long tag;
    const char* title;
    ui::Point tileOrigin;
  };
  const Case cases[] = {
      {1, "文章点赞次数", {15, 108}},
      {2, "活动报名次数", {15 + 172.5, 108}},
      {3, "活动评论次数", {15, 108 + 72}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto* value = dynamic_cast<ui::Label*>(row.contentView().viewWithTag(c.tag));
    ASSERT_NE(value, nullptr);
    value->setText(std::to_string(0));
    auto* title = s.h.label(c.title);
    ASSERT_NE(title, nullptr);
    const ui::Rect tile = title->superview()->convertRectTo(title->superview()->bounds(), nullptr);
    EXPECT_EQ(tile.origin, c.tileOrigin);
    EXPECT_EQ(tile.size, (ui::Size{172.5, 72}));
    EXPECT_EQ(value->superview(), title->superview());
  }
  s.h.pump();
  for (long tag : {1, 2, 3}) {
    auto* value = dynamic_cast<ui::Label*>(row.contentView().viewWithTag(tag));
    EXPECT_EQ(value->text(), "0");
    EXPECT_TRUE(s.shows(*value));
  }
  // Nothing but the card in the bottom-right quarter.
  auto* card = s.h.label("文章点赞次数")->superview()->superview();
  const ui::Point corner = card->convertPointTo({345 * 0.75, 144 * 0.75}, nullptr);
  EXPECT_EQ(s.h.window->hitTest(corner), card);
}

}  // namespace
