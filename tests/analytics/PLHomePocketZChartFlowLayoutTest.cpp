// The bar charts' layout: bars 40 apart and as high as the chart, with room for the bubble of a
// marked first or last bar, the marked bar on top.
#include "analytics/PLHomePocketZChartFlowLayout.h"

#include <gtest/gtest.h>

#include "platform/ui/CollectionView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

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
    double firstX;
    double lastX;
    double width;
  };
  const Case cases[] = {
      {10, -1, 0, 360, 400}, {10, 0, 50, 410, 450}, {10, 9, 0, 360, 450},
      {10, 4, 0, 360, 400},  {1, 0, 50, 50, 140},   {0, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " bars, marked " << c.marked);
    WidgetScene s;
    auto layout = std::make_shared<PLHomePocketZChartFlowLayout>();
    auto bars = std::make_shared<Bars>(c.count);
    auto chart = std::make_shared<ui::CollectionView>(ui::Rect(30, 0, 330, 280), layout);
    chart->registerClass<ui::CollectionViewCell>("cell");
    chart->setDataSource(bars);
    layout->setIndexSelectValue(c.marked);
    s.show(chart);
    chart->reloadData();
    s.h.pump();

    EXPECT_EQ(chart->contentSize(), (ui::Size{c.width, 280}));
    const auto& all = layout->attributeArray();
    ASSERT_EQ(all.size(), static_cast<size_t>(c.count));
    if (c.count == 0) continue;
    EXPECT_EQ(all.front()->frame, (ui::Rect{c.firstX, 0, 40, 280}));
    EXPECT_EQ(all.back()->frame.minX(), c.lastX);
    for (const auto& a : all) EXPECT_EQ(a->zIndex, a->indexPath.item() == c.marked ? 1 : 0);
  }
}

}  // namespace
