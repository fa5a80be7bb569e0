// A controller whose view is a grid it answers for.
#include "platform/ui/CollectionViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/platform/ScreenHarness.h"

namespace {

// The controller itself answers as the grid's data source and delegate: viewDidLoad makes the cell
// class known, then cell requests and taps arrive here.
class Grid final : public ui::CollectionViewController {
 public:
  void viewDidLoad() override {
    ui::CollectionViewController::viewDidLoad();
    // Must come before the first cell request, since dequeuing an identifier that was not
    // registered throws.
    collectionView()->registerClass<ui::CollectionViewCell>("Cell");
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return 300; }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& grid, const ui::IndexPath& path) override {
    ++made;
    return grid.dequeueReusableCellWithReuseIdentifier("Cell", path);
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override {
    tapped.push_back(path.item());
  }
  // Counts cell requests, not distinct items: a second request for the same path adds one again.
  int made = 0;
  std::vector<int64_t> tapped;
};

TEST(CollectionViewController, ItsGridFillsTheScreenAndAsksItForVisibleItemsOnly) {
  ScreenHarness h;
  auto grid = std::make_shared<Grid>();
  h.setRoot(grid);
  h.pump();
  EXPECT_EQ(grid->collectionView()->frame().size, (ui::Size{375, 812}));
  auto& flow = dynamic_cast<ui::CollectionViewFlowLayout&>(grid->collectionViewLayout());
  EXPECT_EQ(flow.scrollDirection, ui::CollectionViewScrollDirection::Vertical);
  // 50-point items, six to a row: 50 rows of 60 points reach far past the screen.
  EXPECT_LT(grid->made, 300);
  // Item 7 is the second item of the second row (7 = 6 + 1), well inside the first screenful, so
  // there is a cell to tap.
  h.tapItem(grid->collectionView().get(), ui::IndexPath::forItem(7, 0));
  EXPECT_EQ(grid->tapped, std::vector<int64_t>{7});
}

}  // namespace
