// The interest row: its fixed traits as chips that size themselves, and the collection grown to
// its content.
#include "customers/portrait/PLHomeUserInterestLikeTableViewCell.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

TEST(PLHomeUserInterestLikeTableViewCell, TheTraitsShowAsChipsAndTheCollectionGrowsToThem) {
  PortraitRowScene<PLHomeUserInterestLikeTableViewCell> s(400);
  auto& row = *s.row;
  const std::vector<std::string> five{"通情达理", "爱占些小便宜", "善解人意", "脾气小暴躁", "内向"};
  std::vector<std::string> ten = five;
  ten.insert(ten.end(), five.begin(), five.end());
  EXPECT_EQ(row.listDatas(), ten);

  auto& items = *row.itemView();
  row.reloadItems();
  const double content = items.contentSize().height;
  EXPECT_GT(content, 0);
  s.h.pump();
  EXPECT_EQ(items.frame().height(), content + 200);
  EXPECT_EQ(items.frame().minX(), 15);
  EXPECT_EQ(items.frame().width(), 375 - 30);
  // Every chip is shown, on the row's own view, at its text's size.
  std::vector<std::string> shown;
  for (int64_t i = 0; i < 10; ++i) {
    auto* chip = dynamic_cast<PLUserPortraitListTagCollectionViewCell*>(
        items.cellForItemAtIndexPath({0, i}));
    ASSERT_NE(chip, nullptr) << i;
    EXPECT_EQ(chip->frame().height(), 22);
    EXPECT_LT(chip->frame().width(), 100) << "sized to its text, not to the row";
    shown.push_back(chip->cellNameLab().text());
  }
  EXPECT_EQ(shown, ten);
  EXPECT_EQ(items.superview(), &row);
}

}  // namespace
