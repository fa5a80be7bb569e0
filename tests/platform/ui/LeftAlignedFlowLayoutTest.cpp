// Chip grids: lines start at the left inset with the inter-item spacing between items, also
// after a reload and on a line of a single item, which the plain flow would centre.
#include "platform/ui/LeftAlignedFlowLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CollectionView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// A screen that is its own data source: each inner list of widths is a section and each number in
// it an item. The grid is created in viewDidLoad, so a test fills widths before showing the screen
// and touches the grid after.
struct LeftAlignedChips : ui::ViewController, ui::CollectionViewDataSource {
  std::vector<std::vector<double>> widths;  // per section, per item
  std::shared_ptr<ui::LeftAlignedFlowLayout> layout = std::make_shared<ui::LeftAlignedFlowLayout>();
  std::shared_ptr<ui::CollectionView> grid;
  void viewDidLoad() override {
    // The left and right insets differ, 15 and 25, so a line started from the wrong side would
    // show in the x values.
    layout->sectionInset = ui::EdgeInsets{5, 15, 10, 25};
    layout->minimumInteritemSpacing = 5;
    layout->minimumLineSpacing = 5;
    grid = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 300, 500), layout);
    grid->registerClass<ui::CollectionViewCell>("chip");
    grid->setDataSource(self<LeftAlignedChips>());
    view()->addSubview(grid);
  }
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(widths.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t s) override {
    return static_cast<int64_t>(widths[static_cast<std::size_t>(s)].size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const ui::IndexPath& p) override {
    return cv.dequeueReusableCellWithReuseIdentifier("chip", p);
  }
};

// Reads the table the data source counts from, so counts and sizes agree. The raw pointer must be
// set before the grid asks for a size, and the screen must still be alive then.
struct LeftAlignedSizes : ui::CollectionViewDelegate {
  LeftAlignedChips* chips = nullptr;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& p) override {
    return ui::Size{
        chips->widths[static_cast<std::size_t>(p.section)][static_cast<std::size_t>(p.item())], 32};
  }
};

TEST(LeftAlignedFlowLayout, LinesStartAtTheLeftInsetWithTheSpacingBetweenItems) {
  ScreenHarness h;
  auto chips = std::make_shared<LeftAlignedChips>();
  // 80 + 5 + 80 + 5 + 80 fits the 260 points between the insets; the fourth wraps alone.
  chips->widths = {{80, 80, 80, 120}, {200}};
  auto sizes = std::make_shared<LeftAlignedSizes>();
  sizes->chips = chips.get();
  h.setRoot(chips);
  // Setting the root loads the view and with it the grid, so the delegate can be attached only
  // after that; the reload then lays the chips out with its sizes.
  chips->grid->setDelegate(sizes);
  chips->grid->reloadData();
  h.pump();
  struct Case {
    int64_t section, item;
    double x, width;
  };
  for (int pass = 0; pass < 2; ++pass) {
    // Each x follows from the one before: 15, then 15 + 80 + 5 = 100, then 185. A fourth chip on
    // that line would run from 270 to 390, past the limit of 275.
    for (const auto& c : std::vector<Case>{
             {0, 0, 15, 80}, {0, 1, 100, 80}, {0, 2, 185, 80}, {0, 3, 15, 120}, {1, 0, 15, 200}}) {
      auto* cell = chips->grid->cellForItemAtIndexPath(ui::IndexPath::forItem(c.item, c.section));
      ASSERT_NE(cell, nullptr) << c.section << "/" << c.item;
      EXPECT_EQ(cell->frame().origin.x, c.x) << c.section << "/" << c.item << " pass " << pass;
      EXPECT_EQ(cell->frame().size.width, c.width) << c.section << "/" << c.item;
    }
    chips->grid->reloadData();
    h.pump();
  }
}

}  // namespace
