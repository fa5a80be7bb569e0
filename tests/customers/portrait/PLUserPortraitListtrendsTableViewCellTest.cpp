// The trends row: one card per order handed in, taps reported by position, and the empty state.
#include "customers/portrait/PLUserPortraitListtrendsTableViewCell.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListrendsCollectionViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

// Builds orders and follows them through the row: setItems fills a strip with one card per order,
// and a tap on a card hands its position to the callback. The position is the index in the list
// last set, whatever kind of order stands there. An empty list shows the placeholder.
PLHomePhotoCuseModel order(const char* name, const char* number, const char* date) {
  PLHomePhotoCuseModel o;
  o.taskName = name;
  o.taskNo = number;
  o.latestDate = date;
  return o;
}

TEST(PLUserPortraitListtrendsTableViewCell, EachOrderIsACardAndATapReportsItsPosition) {
  PortraitRowScene<PLUserPortraitListtrendsTableViewCell> s(125);
  auto& row = *s.row;
  std::vector<int64_t> tapped;
  // The callback is set once, before the items, and has to outlast the second setItems below.
  row.setSelectIndexItem([&](int64_t i) { tapped.push_back(i); });
  // Only a complaint: it is item 0.
  row.setItems({order("投诉", "C-1", "2025-06-01 10:00")});
  s.h.pump();
  auto& strip = *row.itemCollectionView();
  ASSERT_EQ(strip.numberOfItemsInSection(0), 1);
  auto* card = dynamic_cast<PLUserPortraitListrendsCollectionViewCell*>(
      strip.cellForItemAtIndexPath({0, 0}));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->cellNameLab().text(), "投诉");
  EXPECT_EQ(card->cellCodeNumberLab().text(), "单据编号：C-1");
  EXPECT_EQ(card->cellTimeLab().text(), "最近一次：2025-06-01 10:00");
  EXPECT_EQ(card->frame(), ui::Rect(15, 4, 239, 117));
  EXPECT_EQ(card->bgView().layer().shadowRadius(), 15);
  // The picture is searched for among the views under this card, and the image is checked for null
  // before its name is read.
  auto* picture = s.h.find<ui::ImageView>([&](const ui::ImageView& v) {
    return v.isDescendantOf(card) && v.image() && v.image()->name() == "pl_home_house_room_repair";
  });
  EXPECT_NE(picture, nullptr);
  s.h.tapItem(&strip, {0, 0});
  EXPECT_EQ(tapped, std::vector<int64_t>{0});
  EXPECT_FALSE(s.shows(row.noContentView()));

  // The complaint that was item 0 is now item 1, so its tap reports 1. The list still begins with
  // the 0 of the first tap.
  row.setItems({order("报修", "R-1", "a"), order("投诉", "C-1", "b")});
  s.h.pump();
  s.h.tapItem(&strip, {0, 1});
  EXPECT_EQ(tapped, (std::vector<int64_t>{0, 1}));
}

TEST(PLUserPortraitListtrendsTableViewCell, AnEmptyListShowsThePlaceholder) {
  PortraitRowScene<PLUserPortraitListtrendsTableViewCell> s(173);
  s.row->setItems({});
  s.h.pump();
  EXPECT_TRUE(s.shows(s.row->noContentView()));
  EXPECT_EQ(s.row->noContentView().noContentRemark()->text(), "暂无相关动态");
}

}  // namespace
