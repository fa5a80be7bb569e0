// The workbench's section row and item cell on a screen, and the equal-spacing layout of the
// survey's option grid.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/PLPersonalEqualSpaceFlowLayout.h"
#include "workbench/PLWorkBenchCollectionViewCell.h"
#include "workbench/PLWorkBenchTableViewCell.h"

namespace {

// Leaving numberTip out gives an item with no count at all, which is a different input from an
// empty text or "0".
std::shared_ptr<PLAppFuncListModel> item(const std::string& name,
                                         std::optional<std::string> numberTip = std::nullopt) {
  auto model = std::make_shared<PLAppFuncListModel>();
  model->setFuncName(name);
  model->image = "工作台-选中";
  model->numberTip = std::move(numberTip);
  return model;
}

// Four items fill the first line and the fifth starts a second. The two lines take 216, while the
// single line in the delegate test below is given 116, so a further line adds 100.
TEST(PLWorkBenchTableViewCell, FiveItemsTakeTwoLinesOfAFourColumnGrid) {
  WidgetScene scene;
  auto cell = std::make_shared<PLWorkBenchTableViewCell>();
  std::vector<std::shared_ptr<PLAppFuncListModel>> items;
  for (const char* name : {"一", "二", "三", "四", "五"}) items.push_back(item(name));
  cell->setModel(items);
  EXPECT_DOUBLE_EQ(cell->heightForWidth(375), 216);

  // Uses the height just asserted, so the second line lies within the grid when the fifth item's
  // cell is asked for.
  cell->setFrame(ui::Rect(0, 0, 375, 216));
  scene.show(cell);
  std::vector<ui::Rect> frames;
  for (int64_t i = 0; i < 5; ++i) {
    auto* shown = cell->collectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0));
    ASSERT_NE(shown, nullptr) << i;
    frames.push_back(shown->frame());
  }
  // Four such widths take 311 of the 375 points, and the rest is margin and spacing.
  for (const auto& f : frames) EXPECT_DOUBLE_EQ(f.width(), 77.75);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(frames[i].minY(), 0) << i;
  EXPECT_DOUBLE_EQ(frames[4].minY(), 100);
  EXPECT_TRUE(scene.shows("五"));
}

// A caption is placed under its icon, never fitted into the cell: one of six characters, a little
// wider than the cell, stays on one line, centred on its icon, and is not cut off by the card's
// bottom in the grid's last row.
TEST(PLWorkBenchTableViewCell, ALongCaptionStaysOnOneLineInsideTheCard) {
  WidgetScene scene;
  auto cell = std::make_shared<PLWorkBenchTableViewCell>();
  std::vector<std::shared_ptr<PLAppFuncListModel>> items;
  // The order matters: the six-character captions are items 3 and 4, the last column of the first
  // line and the first column of the last line. Those are the places where the card's side and
  // bottom edges could cut them.
  for (const char* name : {"集中查验", "前介看板", "承接查验", "承接查验整改", "承接查验看板"})
    items.push_back(item(name));
  cell->setModel(items);
  cell->setFrame(ui::Rect(0, 0, 375, cell->heightForWidth(375)));
  scene.show(cell);
  for (int64_t i : {3, 4}) {
    auto* shown = dynamic_cast<PLWorkBenchCollectionViewCell*>(
        cell->collectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
    ASSERT_NE(shown, nullptr) << i;
    const ui::Label& caption = shown->nameLabel();
    SCOPED_TRACE(caption.text());
    const auto layout = caption.textLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FALSE(layout.lines.front().truncated);
    // The text's rectangle is in the caption's own coordinates and has to be converted before it
    // can be compared with the card's bounds.
    const ui::Rect inCard = caption.convertRectTo(caption.textRect(), &cell->bgView());
    EXPECT_LE(inCard.maxY(), cell->bgView().bounds().height());
    // The card clips: the last column's caption moves in rather than run past its edge; the
    // first column's stays centred on its icon.
    EXPECT_GE(inCard.minX(), 0);
    EXPECT_LE(inCard.maxX(), cell->bgView().bounds().width());
    const ui::Rect icon = shown->headImageV().frame();
    // Item 3 is exempt from centring, because its caption may have been moved in from the right
    // edge.
    if (i == 4) EXPECT_DOUBLE_EQ(caption.frame().midX(), icon.midX());
  }
}

TEST(PLWorkBenchTableViewCell, ATappedItemGoesToTheDelegate) {
  WidgetScene scene;
  struct Delegate : PLWorkBenchTableViewCellCellDelegate {
    std::vector<std::string> tapped;
    void getSelectModel(const std::shared_ptr<PLAppFuncListModel>& model) override {
      tapped.push_back(model->funcName.value_or(""));
    }
  };
  auto delegate = std::make_shared<Delegate>();
  auto cell = std::make_shared<PLWorkBenchTableViewCell>();
  cell->setDelegate(delegate);
  cell->setModel({item("一"), item("二")});
  cell->setFrame(ui::Rect(0, 100, 375, 116));
  scene.show(cell);
  // Item index 1 is the second item, so exactly one call carrying 二 is expected.
  scene.h.tapItem(&cell->collectionView(), ui::IndexPath::forItem(1, 0));
  EXPECT_EQ(delegate->tapped, std::vector<std::string>{"二"});
}

TEST(PLWorkBenchCollectionViewCell, TheBadgeShowsOnlyACountAboveZero) {
  WidgetScene scene;
  struct Case {
    std::optional<std::string> tip;
    bool shown;
  };
  // One cell serves all the cases, as a reused cell would, so their order matters: "12" comes
  // first and shows the badge, and each later case has to hide it again.
  auto cell = std::make_shared<PLWorkBenchCollectionViewCell>(ui::Rect(20, 100, 77.75, 100));
  scene.show(cell);
  const Case cases[] = {{"12", true}, {"0", false}, {"", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip.value_or("(missing)"));
    cell->setModel(*item("报价审批", c.tip));
    scene.h.pump();
    EXPECT_EQ(scene.h.isVisible(&cell->iconView()), c.shown);
    // A hidden badge keeps the text it had.
    EXPECT_EQ(cell->contentLab().text(), "12");
  }
  EXPECT_TRUE(scene.shows("报价审批"));
}

// A grid of the given item sizes on a 375-wide collection view.
struct EqualSpaceGrid : EqualSpaceFlowLayoutDelegate, ui::CollectionViewDataSource {
  explicit EqualSpaceGrid(std::vector<ui::Size> sizes) : sizes(std::move(sizes)) {}
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(sizes.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    return view.dequeueReusableCellWithReuseIdentifier("cell", path);
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override {
    return sizes[static_cast<size_t>(path.item())];
  }
  // Prepares the layout directly, so the places are computed from the current sizes without
  // waiting for the view to lay itself out.
  std::vector<ui::Rect> frames() {
    layout->prepareLayout();
    std::vector<ui::Rect> placed;
    for (const auto& a : layout->itemAttributes()) placed.push_back(a->frame);
    return placed;
  }
  std::vector<ui::Size> sizes;
  // Has to stay declared before view, whose initialiser uses it; members are initialised in the
  // order of their declaration.
  std::shared_ptr<PLPersonalEqualSpaceFlowLayout> layout =
      std::make_shared<PLPersonalEqualSpaceFlowLayout>();
  std::shared_ptr<ui::CollectionView> view =
      std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 375, 400), layout);
};

// The grid serves as the view's data source and delegate and as the layout's own delegate, all
// through shared pointers, so it is built here and not as a plain local.
std::shared_ptr<EqualSpaceGrid> grid(std::vector<ui::Size> sizes) {
  auto g = std::make_shared<EqualSpaceGrid>(std::move(sizes));
  g->view->registerClass<ui::CollectionViewCell>("cell");
  g->view->setDataSource(g);
  g->view->setDelegate(g);
  g->layout->setDelegate(g);
  return g;
}

TEST(PLPersonalEqualSpaceFlowLayout,
     PlacesItemsWithExactSpacingAndWrapsWhenOneMoreSpacingDoesNotFit) {
  ScreenHarness h;
  struct Case {
    const char* what;
    std::vector<ui::Size> sizes;
    std::vector<ui::Rect> frames;
  };
  // Lines start at x 15.5, with gaps of 6 both ways. The second 100-wide item is at 15.5 + 100 + 6
  // = 121.5; the fourth would begin at 333.5 and end past 375, so it wraps to y 0 + 30 + 6 = 36.
  // An item can wrap even as the first: the 400-wide one starts at 20 + 6 = 26. A wrap adds the
  // wrapping item's height, so the 10-high item after the 50-high one sits at 16, not 56.
  const Case cases[] = {
      {"four of 100 by 30",
       {{100, 30}, {100, 30}, {100, 30}, {100, 30}},
       {{15.5, 0, 100, 30}, {121.5, 0, 100, 30}, {227.5, 0, 100, 30}, {15.5, 36, 100, 30}}},
      {"too wide for the first line",
       {{400, 20}, {50, 20}},
       {{15.5, 26, 400, 20}, {15.5, 52, 50, 20}}},
      {"fits only without the trailing spacing",
       {{340, 10}, {10, 10}},
       {{15.5, 16, 340, 10}, {15.5, 32, 10, 10}}},
      {"the new line advances by the new item's height",
       {{300, 50}, {100, 10}},
       {{15.5, 0, 300, 50}, {15.5, 16, 100, 10}}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = grid(c.sizes);
    EXPECT_EQ(g->frames(), c.frames);
  }
}

TEST(PLPersonalEqualSpaceFlowLayout, AnswersItsOwnPlacesAndIgnoresBoundsChanges) {
  ScreenHarness h;
  auto g = grid({{100, 30}, {100, 30}, {100, 30}, {100, 30}});
  // Called for its prepareLayout; the lookups below are answered from the places it computed.
  g->frames();
  auto fourth = g->layout->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(3, 0));
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->frame, (ui::Rect{15.5, 36, 100, 30}));
  // The grid's items were placed in section 0, so a path in section 1 has no attributes and gives
  // null.
  EXPECT_EQ(g->layout->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(0, 1)), nullptr);
  // This band spans y 31 to 41. The first line ends at 30 and the fourth item starts at 36, so it
  // alone is met.
  auto inside = g->layout->layoutAttributesForElementsInRect(ui::Rect(0, 31, 375, 10));
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside.front()->indexPath.item(), 3);
  // Even a change of width, from 375 to 200, does not ask for a new layout.
  EXPECT_FALSE(g->layout->shouldInvalidateLayoutForBoundsChange(ui::Rect(0, 0, 200, 400)));
}

}  // namespace
