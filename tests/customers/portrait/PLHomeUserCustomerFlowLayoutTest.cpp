// The caching flow layout of the tag collections: rows that wrap at the screen width, headers
// and footers by section, the spacings without a delegate, and the queries answered from the
// last pass.
#include "customers/portrait/PLHomeUserCustomerFlowLayout.h"

#include <gtest/gtest.h>

#include "platform/ui/CollectionView.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"

namespace {

using ui::IndexPath;
using ui::Rect;
using ui::Size;

// Items of one size per section.
struct Sizes : PLHomeUserCustomerFlowLayoutDelegate {
  // Tests change this before Scene::show, so that the first pass already sees the new size.
  Size size{100, 22};
  Size sizeForItem(const IndexPath&) override { return size; }
};

// The layout is a replaceable member because the collection view only receives it in viewDidLoad.
// A test can set spacings on it, or swap in a subclass, until the screen is shown.
struct Grid : ui::ViewController, ui::CollectionViewDataSource {
  std::vector<int64_t> counts;
  std::shared_ptr<PLHomeUserCustomerFlowLayout> layout =
      std::make_shared<PLHomeUserCustomerFlowLayout>();
  std::shared_ptr<ui::CollectionView> items;
  int prepared = 0;

  void viewDidLoad() override {
    items = std::make_shared<ui::CollectionView>(Rect(0, 0, 375, 300), layout);
    items->registerClass<ui::CollectionViewCell>("cell");
    items->setDataSource(self<Grid>());
    view()->addSubview(items);
  }
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(counts.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t s) override {
    return counts[static_cast<size_t>(s)];
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const IndexPath& p) override {
    return cv.dequeueReusableCellWithReuseIdentifier("cell", p);
  }
};

struct Scene {
  Harness h;
  std::shared_ptr<Grid> grid = std::make_shared<Grid>();
  Sizes sizes;

  // The counts and the delegate are set before the grid becomes the root, since showing it runs
  // the first layout pass over them. The layout is returned so that the test can query that pass.
  PLHomeUserCustomerFlowLayout& show(std::vector<int64_t> counts, bool withDelegate = true) {
    grid->counts = std::move(counts);
    if (withDelegate) grid->layout->setDelegate(&sizes);
    h.setRoot(grid);
    return *grid->layout;
  }
  Rect item(int64_t section, int64_t index) {
    auto a = grid->layout->layoutAttributesForItemAtIndexPath({section, index});
    // A missing item gives a rectangle that no test expects, so the comparison fails instead of
    // dereferencing null.
    return a ? a->frame : Rect(-1, -1, -1, -1);
  }
};

TEST(PLHomeUserCustomerFlowLayout, WithoutADelegateItemsStepByTheSpacings) {
  Scene s;
  s.grid->layout->minimumInteritemSpacing = 6;
  s.grid->layout->minimumLineSpacing = 4;
  // Without a delegate the items have no size, so only the spacings move them. Seventy items are
  // enough to pass the wrap at index 63.
  auto& layout = s.show({70}, false);
  ASSERT_EQ(PLScreenWidth(), 375);
  EXPECT_EQ(s.item(0, 0), Rect(0, 0, 0, 0));
  EXPECT_EQ(s.item(0, 1), Rect(6, 0, 0, 0));
  // 6 x 62 = 372 still fits; 378 starts a row one line spacing down.
  EXPECT_EQ(s.item(0, 62), Rect(372, 0, 0, 0));
  EXPECT_EQ(s.item(0, 63), Rect(0, 4, 0, 0));
  // The second row starts at 4, its items add 0, and the footer without a width adds 5.
  EXPECT_EQ(layout.collectionViewContentSize(), (Size{375, 4 + 0 + 5}));
}

TEST(PLHomeUserCustomerFlowLayout, SectionsAddTheirHeaderRowsAndFooter) {
  struct Case {
    const char* name;
    std::vector<int64_t> counts;
    Size itemSize;
    Size header;
    Size footer;
    double height;
  };
  // The footer's width decides what it adds: at width 0 it adds a fixed 5, otherwise its own
  // height, even when that is 0. That is why the two 200-point items, which wrap since 400 exceeds
  // 375, total 22 + 22 + 0 = 44. The empty second section reuses the 22 left from the first
  // section's item, so both sections come to 27.
  const Case cases[] = {
      {"a zero-width footer adds 5", {2}, {100, 22}, {}, {0, 0}, 22 + 5},
      {"a footer of its height", {2}, {100, 22}, {}, {375, 20}, 22 + 20},
      {"a header on top", {1}, {100, 22}, {375, 43}, {375, 20}, 43 + 22 + 20},
      {"items wider than the row wrap by their height", {2}, {200, 22}, {}, {375, 0}, 44},
      {"an empty section adds the last item's height",
       {1, 0},
       {100, 22},
       {},
       {0, 0},
       (22 + 5) + (22 + 5)},
      {"nothing laid out yet adds no item height", {0}, {100, 22}, {}, {0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // The sizes have to be in place before show, because the content size is read straight
    // afterwards.
    s.sizes.size = c.itemSize;
    s.grid->layout->headerReferenceSize = c.header;
    s.grid->layout->footerReferenceSize = c.footer;
    auto& layout = s.show(c.counts);
    EXPECT_EQ(layout.collectionViewContentSize(), (Size{375, c.height}));
    auto head = layout.layoutAttributesForSupplementaryViewOfKind(
        ui::kCollectionElementKindSectionHeader, {0, 0});
    // Header attributes exist even when the header has no size; the frame is then empty.
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->frame, Rect(0, 0, c.header.width, c.header.height));
    auto foot = layout.layoutAttributesForSupplementaryViewOfKind(
        ui::kCollectionElementKindSectionFooter, {static_cast<int64_t>(c.counts.size()) - 1, 0});
    ASSERT_NE(foot, nullptr);
    // The last footer closes the pass, so its bottom edge must equal the content height.
    EXPECT_EQ(foot->frame.maxY(), c.height);
    // The footer spans the full width even where its reference width is 0.
    EXPECT_EQ(foot->frame.width(), 375);
  }
}

TEST(PLHomeUserCustomerFlowLayout, ItemsAreFoundByTheirPlaceInThePass) {
  Scene s;
  s.sizes.size = {200, 22};
  auto& layout = s.show({2, 1});
  EXPECT_EQ(s.item(0, 0), Rect(0, 0, 200, 22));
  EXPECT_EQ(s.item(0, 1), Rect(0, 22, 200, 22));
  // Section 1 starts below section 0's last row (22) and its 5-point footer gap.
  EXPECT_EQ(s.item(1, 0), Rect(0, 22 + 22 + 5, 200, 22));
  // These paths lie past the end of the last section, past the last section itself, and below
  // zero. Each must give null, not a neighbouring item's attributes.
  for (IndexPath outside : {IndexPath{1, 1}, IndexPath{2, 0}, IndexPath{0, -1}}) {
    SCOPED_TRACE(ui::toString(outside));
    EXPECT_EQ(layout.layoutAttributesForItemAtIndexPath(outside), nullptr);
  }
  EXPECT_EQ(layout.layoutAttributesForSupplementaryViewOfKind("other", {5, 0}), nullptr);
  // The layout keeps the height of the last item it placed, the value an empty section falls back
  // on.
  EXPECT_EQ(layout.itemHeight(), 22);
}

TEST(PLHomeUserCustomerFlowLayout, ScrollingDoesNotPrepareAgain) {
  struct Counting : PLHomeUserCustomerFlowLayout {
    int passes = 0;
    void prepareLayout() override {
      ++passes;
      PLHomeUserCustomerFlowLayout::prepareLayout();
    }
  };
  Scene s;
  auto counting = std::make_shared<Counting>();
  // The swap must precede show, because viewDidLoad hands over whichever layout the grid holds at
  // that moment.
  s.grid->layout = counting;
  // At most three 100-point items fit in 375, so 200 items need at least 67 rows, or 1474 points,
  // well beyond the 300-point view.
  s.show({200});
  // The number of passes needed for the first display is not fixed here, so later counts are
  // compared with this one.
  const int passes = counting->passes;
  ASSERT_GT(passes, 0);
  s.h.dragScrollView(s.grid->items.get(), {0, -300});
  // Without this check the next expectation would also hold if the drag had moved nothing.
  EXPECT_GT(s.grid->items->contentOffset().y, 0);
  EXPECT_EQ(counting->passes, passes);
  s.grid->counts = {3};
  s.grid->items->reloadData();
  s.h.pump();
  // New data must cost exactly one more pass, which shows that the cached result is dropped on
  // reload.
  EXPECT_EQ(counting->passes, passes + 1);
}

}  // namespace
