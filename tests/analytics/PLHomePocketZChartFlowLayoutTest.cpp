// The bar charts' layout: bars 40 apart and as high as the chart, with room for the bubble of a
// marked first or last bar, the marked bar on top.
#include "analytics/PLHomePocketZChartFlowLayout.h"

#include <gtest/gtest.h>

#include "platform/ui/CollectionView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Supplies a fixed number of plain cells in every section. It dequeues under "cell", so a chart
// using it must register a class for that identifier before it shows any bars.
struct Bars final : ui::CollectionViewDataSource {
  explicit Bars(int64_t count) : count(count) {}
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return count; }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    return view.dequeueReusableCellWithReuseIdentifier("cell", path);
  }
  int64_t count;
};

TEST(PLHomePocketZChartFlowLayout, BarsStandFortyApartWithRoomBesideAMarkedEndBar) {
  struct Case {
    int64_t count;
    int64_t marked;
    double shift;  // how far every bar moves right for the bubble of a marked first bar
    double width;
  };
  // The width is 40 per bar plus 50 for each end whose bar is marked; -1 marks none. Ten bars with
  // the last marked need 400 + 50 = 450 and do not move. A single marked bar is first and last at
  // once, so it gets room on both sides: 50 + 40 + 50 = 140.
  const Case cases[] = {
      {10, -1, 0, 400}, {10, 0, 50, 450}, {10, 9, 0, 450}, {10, 4, 0, 400},
      {1, 0, 50, 140},  {1, -1, 0, 40},   {0, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " bars, marked " << c.marked);
    WidgetScene s;
    auto layout = std::make_shared<PLHomePocketZChartFlowLayout>();
    auto bars = std::make_shared<Bars>(c.count);
    auto chart = std::make_shared<ui::CollectionView>(ui::Rect(30, 0, 330, 280), layout);
    chart->registerClass<ui::CollectionViewCell>("cell");
    chart->setDataSource(bars);
    // Set before the chart is shown, so that the first layout already knows the marked bar.
    layout->setIndexSelectValue(c.marked);
    s.show(chart);
    chart->reloadData();
    s.h.pump();

    EXPECT_EQ(chart->contentSize(), (ui::Size{c.width, 280}));
    EXPECT_EQ(layout->xPoint(), c.width);
    EXPECT_EQ(layout->yPoint(), 280);
    const auto& all = layout->attributeArray();
    ASSERT_EQ(all.size(), static_cast<size_t>(c.count));
    // The layout hands out every bar whatever the rectangle. With the first of ten bars marked,
    // this one touches no bar, as they start at 50, and still all ten come back.
    EXPECT_EQ(layout->layoutAttributesForElementsInRect({0, 0, 1, 1}).size(), all.size());
    for (const auto& a : all) {
      const int64_t i = a->indexPath.item();
      EXPECT_EQ(a->frame, (ui::Rect{c.shift + 40.0 * i, 0, 40, 280})) << "bar " << i;
      // The higher index keeps the marked bar, with its bubble, above its neighbours.
      EXPECT_EQ(a->zIndex, i == c.marked ? 1 : 0) << "bar " << i;
    }
  }
}

TEST(PLHomePocketZChartFlowLayout, ScrollingAndAResizedChartLayTheBarsOutAgain) {
  WidgetScene s;
  auto layout = std::make_shared<PLHomePocketZChartFlowLayout>();
  auto bars = std::make_shared<Bars>(10);
  auto chart = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 200, 280), layout);
  chart->registerClass<ui::CollectionViewCell>("cell");
  chart->setDataSource(bars);
  s.show(chart);
  // Only the origin differs here, so scrolling alone must be enough to ask for a new layout.
  EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({100, 0, 200, 280}));
  s.h.dragScrollView(chart.get(), {-120, 0});
  EXPECT_EQ(chart->contentOffset().x, 120);
  // The repeated passes must rebuild the array; appending to it would leave more than ten entries.
  EXPECT_EQ(layout->attributeArray().size(), 10u);
  // A taller chart gives taller bars at the next pass.
  chart->setFrame({0, 0, 200, 300});
  s.h.pump();
  EXPECT_EQ(layout->yPoint(), 300);
  EXPECT_EQ(layout->attributeArray().front()->frame.height(), 300);
  // The width stays at ten bars of 40, as only the height follows the chart.
  EXPECT_EQ(chart->contentSize(), (ui::Size{400, 300}));
}

}  // namespace
