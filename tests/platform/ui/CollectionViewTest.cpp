/*
 * Shows collection views on a simulated screen and checks where items land, which of them get
 * cells, and how reuse, updates, selection, prefetching and self-sizing behave. The screens here
 * are their own data sources and build their grid in viewDidLoad, once the harness takes them as
 * root, so a test sets the layout, counts or texts before setRoot. Later changes to the data reach
 * the grid through an insert or a reload, followed by a pump that lets the layout run. Two
 * hand-written layouts with easily computed frames stand in for the flow layout where the tests
 * need to know how often and in which way a layout is asked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <set>
#include <span>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::IndexPath;
using ui::Rect;
using ui::Size;

struct Tile : ui::CollectionViewCell {
  // Stays 0 on a newly made tile and grows by one each time the tile comes back from the reuse
  // pool.
  int prepared = 0;
  // -1 marks a tile that no data source has filled in yet; real item numbers start at 0.
  int64_t item = -1;
  void prepareForReuse() override {
    ui::CollectionViewCell::prepareForReuse();
    ++prepared;
  }
};

// Adds nothing to its base; it gives the header registration a class of its own to create.
struct Header : ui::CollectionReusableView {};

// A grid screen: `counts[s]` items per section; remembers taps.
struct GridScreen : ui::ViewController, ui::CollectionViewDataSource, ui::CollectionViewDelegate {
  // The number of entries is the number of sections. Change it before telling the grid of an
  // insert or a reload, because the grid checks its own arithmetic against it.
  std::vector<int64_t> counts{20};
  // Read once, in viewDidLoad; assigning another layout after the screen is shown does not reach
  // the grid.
  std::shared_ptr<ui::CollectionViewLayout> layout =
      std::make_shared<ui::CollectionViewFlowLayout>();
  std::shared_ptr<ui::CollectionView> grid;
  std::vector<std::string> calls;
  // When set, replaces the layout's item size for [0, 0] alone, which makes a line of unequal
  // heights.
  std::optional<Size> firstItemSize;

  void viewDidLoad() override {
    grid = std::make_shared<ui::CollectionView>(Rect(0, 100, 375, 400), layout);
    // Keeps safe-area insets out of the content inset, so the expected offsets and visible items
    // follow from the layout and the 400-point height alone.
    grid->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    grid->registerClass<Tile>("tile");
    grid->registerSupplementaryClass<Header>(ui::kCollectionElementKindSectionHeader, "header");
    grid->setDataSource(self<GridScreen>());
    grid->setDelegate(self<GridScreen>());
    view()->addSubview(grid);
  }
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(counts.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t s) override { return counts[s]; }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const IndexPath& p) override {
    auto tile =
        std::static_pointer_cast<Tile>(cv.dequeueReusableCellWithReuseIdentifier("tile", p));
    tile->item = p.item();
    return tile;
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& cv, const std::string& kind, const IndexPath& p) override {
    return cv.dequeueReusableSupplementaryViewOfKind(kind, "header", p);
  }
  std::optional<Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                             const IndexPath& p) override {
    if (p == IndexPath{0, 0} && firstItemSize) return firstItemSize;
    // No answer means the layout's own itemSize applies: with itemSize {100, 80} and a first item
    // of {100, 100}, item 1 still comes out 80 high.
    return std::nullopt;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const IndexPath& p) override {
    calls.push_back("didSelect " + ui::toString(p));
  }
  void didDeselectItemAtIndexPath(ui::CollectionView&, const IndexPath& p) override {
    calls.push_back("didDeselect " + ui::toString(p));
  }
};

// Both spacings are minimums. The line spacing is used as given when lines are stacked, but the
// gap between items grows to fill a full line.
std::shared_ptr<ui::CollectionViewFlowLayout> flow(Size item, double line, double interitem,
                                                   ui::EdgeInsets inset) {
  auto f = std::make_shared<ui::CollectionViewFlowLayout>();
  f->itemSize = item;
  f->minimumLineSpacing = line;
  f->minimumInteritemSpacing = interitem;
  f->sectionInset = inset;
  return f;
}

TEST(CollectionView, TheFlowLayoutFillsLinesAsThePlatformDoes) {
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  // A line has 375 - 15 - 15 = 345 points. Three items with two gaps need 320 and fit; a fourth
  // would need 430, so section 0 breaks into lines of three and one.
  auto layout = flow({100, 80}, 10, 10, {5, 15, 5, 15});
  // A header in a vertical layout takes its height from here and its width from the grid, so the 0
  // still gives a header 375 wide.
  layout->headerReferenceSize = {0, 30};
  screen->layout = layout;
  screen->counts = {4, 1};
  screen->firstItemSize = Size{100, 100};
  h.setRoot(screen);
  auto frame = [&](int64_t s, int64_t i) {
    return screen->grid->layoutAttributesForItemAtIndexPath({s, i})->frame;
  };
  // 345 points of line: three items, spread so the last ends at the right inset; the first item
  // is taller, so the line is 100 high and the others are centred on it.
  EXPECT_EQ(frame(0, 0), Rect(15, 35, 100, 100));
  // The three items leave 45 points for two gaps, 22.5 each, so x is 15 + 100 + 22.5 = 137.5.
  // Centred in the 100-point line that starts at 35, y is 35 + (100 - 80) / 2 = 45.
  EXPECT_EQ(frame(0, 1), Rect(137.5, 45, 100, 80));
  EXPECT_EQ(frame(0, 2), Rect(260, 45, 100, 80));
  // A line of one item is centred.
  EXPECT_EQ(frame(0, 3), Rect(137.5, 145, 100, 80));
  // Section 0 adds up to 30 of header, 5 of inset, a line of 100, a gap of 10, a line of 80 and 5
  // of inset: 230, where the next header begins.
  EXPECT_EQ(screen->grid->collectionViewLayout()
                .layoutAttributesForSupplementaryViewOfKind(ui::kCollectionElementKindSectionHeader,
                                                            {1, 0})
                ->frame,
            Rect(0, 230, 375, 30));
  EXPECT_EQ(frame(1, 0), Rect(137.5, 265, 100, 80));
  // Section 1 runs from 230: header to 260, inset to 265, item to 345, bottom inset to 350.
  EXPECT_EQ(screen->grid->contentSize(), (Size{375, 350}));
  EXPECT_NE(screen->grid->supplementaryViewForElementKind(ui::kCollectionElementKindSectionHeader,
                                                          {0, 0}),
            nullptr);
}

TEST(CollectionView, ReuseHandsBackPreparedCellsAndVisibleItemsFollowTheOffset) {
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  // Three widths of 125 fill the 375 points exactly, so item i sits in line i / 3 and column i %
  // 3, and line n starts at y 100 * n.
  screen->layout = flow({125, 100}, 0, 0, {});
  screen->counts = {60};  // 20 lines of three
  h.setRoot(screen);
  auto& grid = *screen->grid;
  EXPECT_EQ(grid.indexPathsForVisibleItems().size(), 12u);  // four lines in 400
  grid.setContentOffset({0, 1000});
  h.pump();
  auto visible = grid.indexPathsForVisibleItems();
  ASSERT_EQ(visible.size(), 12u);
  EXPECT_EQ(visible.front(), IndexPath::forItem(30, 0));
  // This asks the grid for the cell it is showing, not the data source for a new one; an item
  // without a cell gives null.
  auto* tile = static_cast<Tile*>(grid.cellForItemAtIndexPath({0, 31}));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->item, 31);
  // Exactly one preparation shows that the tile served an earlier item and was reset once before
  // it was handed out again.
  EXPECT_EQ(tile->prepared, 1);
  EXPECT_EQ(tile->frame(), Rect(125, 1000, 125, 100));
  EXPECT_EQ(grid.indexPathForItemAtPoint({260, 1150}), IndexPath::forItem(35, 0));
}

TEST(CollectionView, UpdatesAreCheckedAndTapsSelect) {
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  screen->counts = {3};
  h.setRoot(screen);
  auto& grid = *screen->grid;
  // The data source still answers 3 while 3 items plus one inserted make 4, and the mismatch
  // throws.
  EXPECT_THROW(grid.insertItemsAtIndexPaths({{0, 3}}), ui::InconsistencyError);
  // The data changes first, then the grid is told. The refused insert left the old count of 3 in
  // place, so 3 + 1 now agrees with the data source.
  screen->counts = {4};
  grid.insertItemsAtIndexPaths({{0, 0}});
  h.pump();
  EXPECT_EQ(grid.numberOfItemsInSection(0), 4);

  h.tapItem(screen->grid.get(), {0, 1});
  // One item is selected at a time, so the second tap first reports the deselection of [0, 1] and
  // then the new selection.
  h.tapItem(screen->grid.get(), {0, 2});
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"didSelect [0, 1]", "didDeselect [0, 1]",
                                                     "didSelect [0, 2]"}));
  EXPECT_EQ(grid.indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 2}}));
  EXPECT_TRUE(grid.cellForItemAtIndexPath({0, 2})->isSelected());
  EXPECT_THROW(grid.dequeueReusableCellWithReuseIdentifier("nothing", {0, 0}),
               ui::InconsistencyError);
}

// A grid that records what it is asked to prefetch.
struct PrefetchingGrid : GridScreen, ui::CollectionViewDataSourcePrefetching {
  // Item numbers without their section, which is enough while the tests use a single section.
  // Entries stay in the order they were told, over all calls.
  std::vector<int64_t> told;
  void viewDidLoad() override {
    // The base builds the grid, so it has to run before the prefetch source can be set on it.
    GridScreen::viewDidLoad();
    grid->setPrefetchDataSource(self<PrefetchingGrid>());
  }
  void prefetchItemsAtIndexPaths(ui::CollectionView&,
                                 const std::vector<IndexPath>& paths) override {
    for (const auto& p : paths) told.push_back(p.item());
  }
};

// Both ends are included: range(0, 2) is 0, 1, 2, and a first above last gives an empty list.
std::vector<int64_t> range(int64_t first, int64_t last) {
  std::vector<int64_t> out;
  for (int64_t i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST(CollectionView, ADragPrefetchesTheItemsAheadOnceAndAScrollInCodeDoesNot) {
  ScreenHarness h;
  auto screen = std::make_shared<PrefetchingGrid>();
  screen->layout = flow({125, 100}, 0, 0, {});
  screen->counts = {60};  // 20 lines of three, four lines in the 400-point view
  h.setRoot(screen);
  auto& grid = *screen->grid;
  // Showing the first screenful is not scrolling, so it asks for nothing ahead.
  EXPECT_TRUE(screen->told.empty());

  // Dragged 150 up: the view shows lines 1 to 5; the lines of the next screenful were told,
  // each item once, none of them while it was on screen.
  h.dragScrollView(&grid, {0, -150});
  std::vector<int64_t> told = screen->told;
  // The items may arrive over several calls during the drag; sorting leaves their order out of the
  // comparison.
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, range(15, 29));
  EXPECT_EQ(std::set<int64_t>(told.begin(), told.end()).size(), told.size());

  // Dragged back down: the line above the view, off screen since the first drag, is told.
  screen->told.clear();
  h.dragScrollView(&grid, {0, 100});
  EXPECT_EQ(screen->told, range(0, 2));

  // Moved in code, nobody is scrolling: nothing is asked.
  screen->told.clear();
  grid.setContentOffset({0, 800});
  h.pump();
  EXPECT_TRUE(screen->told.empty());
}

// A custom layout: one column of items as tall as their item number + 1 times 10.
struct StairsLayout : ui::CollectionViewLayout {
  // Indexed by item number, since the items are added in order and there is one section.
  std::vector<ui::LayoutAttributesPtr> all;
  int prepared = 0;
  void prepareLayout() override {
    ++prepared;
    // The same layout object is prepared again after each invalidation; without this the old
    // entries would stay in front and the item indexes would no longer match.
    all.clear();
    double y = 0;
    for (int64_t i = 0; i < collectionView()->numberOfItemsInSection(0); ++i) {
      auto a = ui::CollectionViewLayoutAttributes::forCell({0, i});
      // Item i starts at 10 * (1 + ... + i) = 5 * i * (i + 1): item 3 starts at 60 and is 40 high.
      a->frame = Rect(0, y, 50, 10.0 * (i + 1));
      y += a->frame.height();
      all.push_back(a);
    }
  }
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(const Rect&) override {
    // The rect is ignored on purpose, so choosing the visible elements is left to the collection
    // view.
    return all;
  }
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& p) override {
    return all.at(p.item());
  }
  Size collectionViewContentSize() override {
    // back() must not be called on an empty vector, so a layout without items reports a height of
    // 0.
    return {50, all.empty() ? 0 : all.back()->frame.maxY()};
  }
};

TEST(CollectionView, ACustomLayoutPlacesTheItemsAndIsPreparedAgainWhenInvalidated) {
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  auto stairs = std::make_shared<StairsLayout>();
  screen->layout = stairs;
  screen->counts = {4};
  h.setRoot(screen);
  EXPECT_EQ(screen->grid->contentSize(), (Size{50, 100}));
  EXPECT_EQ(screen->grid->cellForItemAtIndexPath({0, 3})->frame(), Rect(0, 60, 50, 40));
  // Taken as a baseline, so the test does not depend on how many passes the first display needed.
  int prepared = stairs->prepared;
  h.pump();
  // A pass with nothing changed must not prepare the layout again.
  EXPECT_EQ(stairs->prepared, prepared);
  screen->counts = {5};
  screen->grid->reloadData();
  h.pump();
  // New data costs exactly one more preparation, and the fifth item adds 50 to the height of 100.
  EXPECT_EQ(stairs->prepared, prepared + 1);
  EXPECT_EQ(screen->grid->contentSize(), (Size{50, 150}));
  // Invalidating alone, with the same data, also leads to one preparation.
  stairs->invalidateLayout();
  h.pump();
  EXPECT_EQ(stairs->prepared, prepared + 2);
}

// Forty stairs (heights 10, 20, ...: 8200 in all) in a 400-high grid get cells only where they
// meet the bounds.
void expectOnlyTheVisibleStairs(ScreenHarness& h, ui::CollectionView& grid) {
  // 400 high: items 0 to 8 (up to y 450) meet it; item 8 only partly.
  auto visible = grid.indexPathsForVisibleItems();
  // Guards front() and back() on an empty list. A failed ASSERT returns from this helper only; the
  // calling test goes on.
  ASSERT_FALSE(visible.empty());
  EXPECT_EQ(visible.front(), IndexPath::forItem(0, 0));
  EXPECT_EQ(visible.back(), IndexPath::forItem(8, 0));
  // Item 20 spans y 2100 to 2310; an offset of 2300 shows its last 10 points and what follows.
  grid.setContentOffset({0, 2300});
  h.pump();
  visible = grid.indexPathsForVisibleItems();
  ASSERT_FALSE(visible.empty());
  EXPECT_EQ(visible.front(), IndexPath::forItem(20, 0));
  // The bounds end at 2300 + 400 = 2700, inside item 22, which spans 2530 to 2760.
  EXPECT_EQ(visible.back(), IndexPath::forItem(22, 0));  // 23 starts at 2760, below the bounds
  // Item 0 scrolled away, so it no longer has a cell although the layout still lists it.
  EXPECT_EQ(grid.cellForItemAtIndexPath({0, 0}), nullptr);
}

TEST(CollectionView, ALayoutAnsweringEveryElementStillGetsCellsOnlyForTheVisibleOnes) {
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  screen->layout = std::make_shared<StairsLayout>();  // answers all items, whatever the rect
  screen->counts = {40};                              // heights 10, 20, ... : 8200 in all
  h.setRoot(screen);
  expectOnlyTheVisibleStairs(h, *screen->grid);
}

// The same stairs, handing the collection view its own list in place; it counts the copies it
// is asked for.
struct InPlaceStairsLayout : StairsLayout {
  int copies = 0;
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(const Rect& r) override {
    ++copies;
    return StairsLayout::layoutAttributesForElementsInRect(r);
  }
  // The span points straight into the layout's own list and leaves the scratch vector untouched.
  // It holds only until prepareLayout clears and refills that list.
  std::span<const ui::LayoutAttributesPtr> layoutAttributesInRect(
      const Rect&, std::vector<ui::LayoutAttributesPtr>&) override {
    return all;
  }
};

TEST(CollectionView, ALayoutsAnswerReadInPlaceGivesTheSameCellsAsItsCopy) {
  // The default reading is the copy itself.
  {
    ScreenHarness h;
    auto screen = std::make_shared<GridScreen>();
    auto stairs = std::make_shared<StairsLayout>();
    screen->layout = stairs;
    screen->counts = {6};
    h.setRoot(screen);
    // Declared outside the call because the returned span may point into it and is read
    // afterwards.
    std::vector<ui::LayoutAttributesPtr> scratch;
    const auto read = stairs->layoutAttributesInRect(Rect(0, 0, 1, 1), scratch);
    ASSERT_EQ(read.size(), 6u);
    // Compares shared pointers, so the reading must yield the very same attribute objects in the
    // same order.
    EXPECT_TRUE(std::equal(read.begin(), read.end(), stairs->all.begin()));
  }
  ScreenHarness h;
  auto screen = std::make_shared<GridScreen>();
  auto stairs = std::make_shared<InPlaceStairsLayout>();
  screen->layout = stairs;
  screen->counts = {40};
  h.setRoot(screen);
  auto& grid = *screen->grid;
  expectOnlyTheVisibleStairs(h, grid);
  // Item 21 spans y 2310 to 2530.
  EXPECT_EQ(grid.indexPathForItemAtPoint({10, 2400}), IndexPath::forItem(21, 0));
  // The stairs are 50 wide, so x 60 lies beside item 21.
  EXPECT_EQ(grid.indexPathForItemAtPoint({60, 2400}), std::nullopt);
  // Neither display nor the point lookup fell back to the copying method.
  EXPECT_EQ(stairs->copies, 0);
}

// A chip whose label is pinned 4 points from the top and bottom and 8 from the sides.
struct Chip : ui::CollectionViewCell {
  std::shared_ptr<ui::Label> label = std::make_shared<ui::Label>();
  Chip() {
    label->setFont(ui::Font::systemFont(10));
    contentView().addSubview(label);
    // With all four edges pinned, the label's text decides the cell's fitting size: text width
    // plus 16, text height plus 8.
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.edges().equalTo(contentView()).insets({4, 8, 4, 8});
    });
  }
};

// A strip of chips that size themselves from an estimate, one per column.
struct StripScreen : ui::ViewController, ui::CollectionViewDataSource {
  std::vector<std::string> texts;
  std::shared_ptr<ui::CollectionViewFlowLayout> layout =
      std::make_shared<ui::CollectionViewFlowLayout>();
  std::shared_ptr<ui::CollectionView> strip;

  void viewDidLoad() override {
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
    // In a horizontal layout a line is a column, so with one chip per column this is the gap
    // between neighbouring chips.
    layout->minimumLineSpacing = 6;
    layout->minimumInteritemSpacing = 6;
    layout->sectionInset = {};
    // A non-zero estimate turns self-sizing on; it stands in for an item's size until its cell has
    // been measured.
    layout->estimatedItemSize = {55, 22};
    // At 23 points high there is room for one 22-point chip per column; two would need 22 + 6 + 22
    // = 50.
    strip = std::make_shared<ui::CollectionView>(Rect(0, 100, 200, 23), layout);
    strip->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    strip->registerClass<Chip>("chip");
    strip->setDataSource(self<StripScreen>());
    view()->addSubview(strip);
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(texts.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const IndexPath& p) override {
    auto chip =
        std::static_pointer_cast<Chip>(cv.dequeueReusableCellWithReuseIdentifier("chip", p));
    // The text has to be set before the cell is returned, because the cell's measured width
    // depends on it.
    chip->label->setText(texts[static_cast<size_t>(p.item())]);
    return chip;
  }
  // A label fits its text rounded up to whole points.
  double chipWidth(size_t i) const {
    // The 16 is the label's 8-point inset on both sides.
    return std::ceil(ui::textWidth(texts[i], ui::Font::systemFont(10))) + 16;
  }
};

TEST(CollectionView, SelfSizingCellsTakeTheirFittingSizeOnceShown) {
  ScreenHarness h;
  auto screen = std::make_shared<StripScreen>();
  screen->texts = {"a",    "a much longer chip",
                   "bb",   "ccc",
                   "dddd", "e",
                   "ff",   "ggg",
                   "hhhh", "iiiii",
                   "j",    "kk",
                   "lll",  "mmmm",
                   "nnnnn"};
  h.setRoot(screen);
  auto& strip = *screen->strip;
  const size_t n = screen->texts.size();

  auto checkShown = [&] {
    for (auto p : strip.indexPathsForVisibleItems()) {
      SCOPED_TRACE(ui::toString(p));
      auto size = strip.cellForItemAtIndexPath(p)->frame().size;
      EXPECT_NEAR(size.width, screen->chipWidth(static_cast<size_t>(p.item())), 0.01);
      EXPECT_NEAR(size.height, 22, 0.01);
    }
  };
  // What is shown is measured; what was never shown keeps the estimate.
  checkShown();
  auto visible = strip.indexPathsForVisibleItems();
  ASSERT_FALSE(visible.empty());
  const int64_t firstHidden = visible.back().item() + 1;
  ASSERT_LT(firstHidden, static_cast<int64_t>(n));
  // Two places past the last visible chip, so it has not been shown or measured.
  auto unseen = strip.layoutAttributesForItemAtIndexPath({0, firstHidden + 1});
  ASSERT_NE(unseen, nullptr);
  EXPECT_EQ(unseen->size(), (Size{55, 22}));

  // Scrolled through to the end, every chip has been measured and they follow one another by
  // the gap.
  for (double x = 0; x < strip.contentSize().width; x += 100) {
    // Clamped to the last valid offset, and to 0 if the content is narrower than the view.
    strip.setContentOffset({std::min(x, std::max(0.0, strip.contentSize().width - 200)), 0});
    h.pump();
    checkShown();
  }
  double x = 0;
  for (size_t i = 0; i < n; ++i) {
    auto a = strip.layoutAttributesForItemAtIndexPath({0, static_cast<int64_t>(i)});
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->frame.minX(), x, 0.01) << i;
    // Each chip starts after all measured widths before it plus a 6-point gap per chip.
    x += screen->chipWidth(i) + 6;
  }
  // No gap follows the last chip, so the loop's final 6 comes off again.
  EXPECT_NEAR(strip.contentSize().width, x - 6, 0.01);

  // A reload measures the new texts again.
  strip.setContentOffset({0, 0});
  screen->texts = {"a rather wide first chip", "x"};
  strip.reloadData();
  h.pump();
  checkShown();
  EXPECT_NEAR(strip.contentSize().width, screen->chipWidth(0) + 6 + screen->chipWidth(1), 0.01);
}

}  // namespace

namespace {

// A grid whose section header holds a text field and is handed back again on every request.
struct FieldHeader : ui::CollectionReusableView {
  std::shared_ptr<ui::TextField> field = std::make_shared<ui::TextField>(Rect(10, 5, 300, 30));
  FieldHeader() { addSubview(field); }
};
struct SearchGrid : ui::ViewController, ui::CollectionViewDataSource {
  std::shared_ptr<ui::CollectionView> grid;
  // Kept for the screen's whole life, so the field in it survives reloads instead of being made
  // anew.
  std::shared_ptr<FieldHeader> header = std::make_shared<FieldHeader>();
  void viewDidLoad() override {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->itemSize = {100, 100};
    layout->headerReferenceSize = {375, 40};
    grid = std::make_shared<ui::CollectionView>(Rect(0, 100, 375, 400), layout);
    grid->registerClass<Tile>("tile");
    grid->setDataSource(self<SearchGrid>());
    view()->addSubview(grid);
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return 4; }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const IndexPath& p) override {
    return cv.dequeueReusableCellWithReuseIdentifier("tile", p);
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView&, const std::string&, const IndexPath&) override {
    // Returned directly rather than dequeued, so no supplementary class needs registering. One
    // view can serve here because the grid has a single section with a header.
    return header;
  }
};

}  // namespace

TEST(CollectionView, AHeaderHandedBackAgainKeepsItsFocusedFieldThroughAReload) {
  ScreenHarness h;
  auto screen = std::make_shared<SearchGrid>();
  h.setRoot(screen);
  ui::TextField* field = screen->header->field.get();
  h.tap(field);
  ASSERT_TRUE(field->isFirstResponder());
  // Typing and reloading alternate, so a focus lost in the first reload is caught before the
  // second letter.
  for (const char* ch : {"a", "b"}) {
    field->insertText(ch);
    screen->grid->reloadData();
    h.pump();
    ASSERT_TRUE(field->isFirstResponder()) << "after " << ch;
  }
  EXPECT_EQ(field->text(), "ab");
  // The reload left the header in the grid as a direct subview, not merely alive through the
  // screen's pointer.
  EXPECT_EQ(screen->header->superview(), screen->grid.get());
}
