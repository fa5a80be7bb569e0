// The lit-tags row: its strip hangs from the right margin, exactly as wide as the chips of its
// non-empty texts, and the chips, sizing themselves, fit inside it.
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

namespace {

// Measures a text in the regular font at size 10, from which the expected strip widths are worked
// out. The row drops empty texts, computes the strip's width from the rest and hangs the strip
// from the right margin. The test then compares that width with the frame and with the chips,
// which size themselves.
double width(const std::string& text) {
  return PLString::pl_width(text, PLFont(PLFontNameType::regular, 10));
}

TEST(PLUserPortraitPreviewTowRowTableViewCell, TheStripIsAsWideAsTheChipsOfItsNonEmptyTexts) {
  struct Case {
    const char* name;
    std::vector<std::string> tags;
    std::vector<std::string> shown;
    double width;
  };
  // A chip is its text plus 16, and neighbours are 6 apart: three chips add 48 + 12 = 60 to their
  // texts, two add 38. A dropped text leaves no gap behind.
  const Case cases[] = {
      {"three texts",
       {"多套房", "同行", "自由"},
       {"多套房", "同行", "自由"},
       width("多套房") + width("同行") + width("自由") + 3 * 16 + 2 * 6},
      {"an empty text in the middle",
       {"多套房", "", "同行"},
       {"多套房", "同行"},
       width("多套房") + width("同行") + 2 * 16 + 6},
      {"only empty texts", {"", ""}, {}, 0},
      {"no text", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    auto screen = std::make_shared<ui::ViewController>();
    h.setRoot(screen);
    auto row = std::make_shared<PLUserPortraitPreviewTowRowTableViewCell>();
    row->setFrame(ui::Rect(0, 100, 375, 56));
    screen->view()->addSubview(row);
    EXPECT_EQ(row->leftNameLab().text(), "点亮标签");
    row->setTags(c.tags);
    h.pump();

    EXPECT_EQ(row->listDatas(), c.shown);
    EXPECT_EQ(row->stripWidth(), c.width);
    auto& strip = *row->itemCollectionView();
    EXPECT_EQ(strip.frame().width(), c.width);
    // The right edge stays at 360 for every width, even 0, so a longer list grows to the left.
    EXPECT_EQ(strip.frame().maxX(), 375 - 15);
    std::vector<std::string> chips;
    for (auto* cell : strip.visibleCells()) {
      auto* chip = dynamic_cast<PLUserPortraitListTagCollectionViewCell*>(cell);
      ASSERT_NE(chip, nullptr);
      chips.push_back(chip->cellNameLab().text());
      EXPECT_GE(chip->frame().minX(), 0);
      // The small tolerance allows for rounding, since the chips' widths and the strip's width are
      // worked out separately.
      EXPECT_LE(chip->frame().maxX(), c.width + 0.01) << chip->cellNameLab().text();
      EXPECT_EQ(chip->frame().height(), 22);
    }
    // A strip narrower than its chips could leave one out of the visible cells, so this checks the
    // fit as well as the order.
    EXPECT_EQ(chips, c.shown);
  }
}

}  // namespace
