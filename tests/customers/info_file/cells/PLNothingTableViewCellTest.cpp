// The spacer row: a pale gap exactly as high as it is told, 10 until told.
#include "customers/info_file/cells/PLNothingTableViewCell.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/media/PLColor.h"
#include "tests/customers/info_file/cells/CIFCellTable.h"

namespace {

TEST(PLNothingTableViewCell, TheRowIsAsHighAsTheGapOnTheNextLayout) {
  // No value leaves the cell untouched to test its default; 0.5 and 300 lie far below and far
  // above the table's estimate of 56.
  for (std::optional<double> height :
       {std::optional<double>(), std::optional<double>(0.5), std::optional<double>(300)}) {
    // -1 only labels the untouched case in failure messages.
    SCOPED_TRACE(height.value_or(-1));
    CIFCellScene s;
    s.addRow<PLNothingTableViewCell>("nothing");
    s.show();
    auto& gap = s.cell<PLNothingTableViewCell>(0);
    // Holds in all three cases, as no height has been set yet.
    EXPECT_EQ(s.rowHeight(0), 10);
    if (height) {
      gap.setNothingHeight(*height);
      // The table keeps the old row height until it measures again.
      s.remeasure();
    }
    const double expected = height.value_or(10);
    EXPECT_DOUBLE_EQ(s.rowHeight(0), expected);
    EXPECT_DOUBLE_EQ(gap.noneView().frame().height(), expected);
    EXPECT_DOUBLE_EQ(gap.noneView().frame().width(), 375);
    EXPECT_EQ(gap.noneView().backgroundColor(), PLColorFromHex("#F7F7F7"));
  }
}

}  // namespace
