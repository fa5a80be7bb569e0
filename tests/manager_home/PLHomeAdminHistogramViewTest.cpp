// The manager's satisfaction histogram: ten fixed stages over a 0 to 100 % scale, a tapped bar
// marked with its value and unmarked by a second tap, and the chart scrolled so that a newly
// marked bar has room for its bubble on its right.
#include "manager_home/PLHomeAdminHistogramView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZChartCollectionViewCell.h"
#include "platform/ui/ImageView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct HistogramScene : WidgetScene {
  HistogramScene() { view = show(PLHomeAdminHistogramView::make({0, 100, 375, 320})); }
  ui::CollectionView& chart() { return *view->itemColloctionView(); }
  PLHomePocketZChartCollectionViewCell& bar(int64_t item) {
    return dynamic_cast<PLHomePocketZChartCollectionViewCell&>(
        *chart().cellForItemAtIndexPath({0, item}));
  }
  bool marked(int64_t item) {
    auto cell = chart().cellForItemAtIndexPath({0, item});
    if (!cell) return false;
    return h.isVisible(&bar(item).pointView()) && h.isVisible(&bar(item).itemPointView());
  }
  std::vector<int64_t> markedBars() {
    std::vector<int64_t> out;
    for (int64_t i = 0; i < 10; ++i)
      if (marked(i)) out.push_back(i);
    return out;
  }
  // A finger on the bar where it shows, and the scrolling it starts run to its end.
  void tapBar(int64_t item) {
    h.tap(&bar(item));
    h.advance(1);
  }
  double offset() { return chart().contentOffset().x; }
  std::shared_ptr<PLHomeAdminHistogramView> view;
};

TEST(PLHomeAdminHistogramView, ANewChartShowsTheTenStagesUnmarkedOverTheScale) {
  HistogramScene s;
  EXPECT_EQ(s.chart().frame(), (ui::Rect{20, 0, 300, 280}));
  EXPECT_EQ(s.chart().contentSize(), (ui::Size{400, 280}));

  std::vector<std::string> scale;
  for (long tag = 10; tag <= 15; ++tag) {
    auto* label = dynamic_cast<ui::Label*>(s.view->viewWithTag(tag));
    ASSERT_TRUE(label);
    scale.push_back(s.h.isVisible(label) ? label->text() : "(hidden " + label->text() + ")");
    EXPECT_EQ(label->frame(), (ui::Rect{15, 260 - 40.0 * (tag - 10) + 1, 30, 15}));
  }
  EXPECT_EQ(scale, (std::vector<std::string>{"(hidden 0%)", "20%", "40%", "60%", "80%", "100%"}));

  // Dashed lines, one per label, from x 15 to W - 60.
  std::vector<double> lines;
  for (const auto& layer : s.view->layer().sublayers())
    if (auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(layer)) {
      EXPECT_EQ(line->lineDashPattern, (std::vector<double>{5, 2}));
      EXPECT_EQ(line->path->bounds().minX(), 15);
      EXPECT_EQ(line->path->bounds().maxX(), 315);
      lines.push_back(line->path->bounds().minY());
    }
  EXPECT_EQ(lines, (std::vector<double>{260, 220, 180, 140, 100, 60}));

  std::vector<std::string> names;
  for (int64_t i = 0; i < 10; ++i) names.push_back(s.view->itemDataArray()[i]->pieName);
  EXPECT_EQ(names, (std::vector<std::string>{"准1", "准2", "准3", "磨1", "磨2", "稳", "老1", "老2",
                                             "老3", "不详"}));
  // Bars reach as far up the scale as their share: "准1" to the 20 % line, "磨2" to 90 %.
  EXPECT_EQ(s.bar(0).botomContentLab().text(), "准1");
  EXPECT_NEAR(s.bar(0).cellChartView().frame().height(), 40, 0.01);
  EXPECT_EQ(s.bar(4).botomContentLab().text(), "磨2");
  EXPECT_NEAR(s.bar(4).cellChartView().frame().height(), 180, 0.01);
  EXPECT_TRUE(s.markedBars().empty());
  EXPECT_EQ(s.view->lastSelectIndex(), -1);

  // The caption sits 10 under the chart, centred, its icon at its left.
  auto* caption = s.h.label("满意度各阶段人数占比");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->frame().minY(), 290);
  EXPECT_EQ(caption->frame().midX(), 375.0 / 2);
  auto* icon = s.h.find<ui::ImageView>(
      [&](const ui::ImageView& v) { return v.superview() == s.view.get(); });
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->frame().size, (ui::Size{16, 16}));
  EXPECT_EQ(icon->frame().maxX(), caption->frame().minX());
  EXPECT_EQ(icon->frame().midY(), caption->frame().midY());
}

TEST(PLHomeAdminHistogramView, TappingABarMarksItAndASecondTapTakesTheMarkOff) {
  HistogramScene s;
  s.tapBar(0);
  EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{0}));
  EXPECT_EQ(s.view->flowLayout().indexSelectValue(), 0);
  EXPECT_EQ(s.bar(0).itemPointView().tipText(), "20.0%(50人)");
  // The first bar moves right to make room for its bubble.
  EXPECT_EQ(s.chart().layoutAttributesForItemAtIndexPath({0, 0})->frame.minX(), 50);

  s.tapBar(0);
  EXPECT_TRUE(s.markedBars().empty());
  EXPECT_EQ(s.view->lastSelectIndex(), -1);
  EXPECT_EQ(s.view->flowLayout().indexSelectValue(), -1);
  EXPECT_EQ(s.chart().layoutAttributesForItemAtIndexPath({0, 0})->frame.minX(), 0);

  // The chart lies over the scale: a finger on the "20%" label reaches the first bar.
  auto* label = dynamic_cast<ui::Label*>(s.view->viewWithTag(11));
  ASSERT_TRUE(label);
  s.h.tapAt(s.view.get(), {label->frame().midX(), label->frame().midY()});
  s.h.advance(1);
  EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{0}));
  s.tapBar(0);

  // A second bar takes the mark from the first.
  s.tapBar(1);
  s.tapBar(3);
  EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{3}));
  EXPECT_EQ(s.view->lastSelectIndex(), 3);
  EXPECT_EQ(s.bar(3).itemPointView().tipText(), "80.0%(70人)");
}

TEST(PLHomeAdminHistogramView, AMarkedBarIsScrolledToHaveRoomForItsBubble) {
  struct Case {
    int64_t bar;
    double offset;  // after marking it from offset 0
  };
  // The chart shows 300 of 400 points; bar i spans 40 i to 40 i + 40 and wants 50 more.
  const Case cases[] = {{7, 70}, {6, 30}, {5, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    HistogramScene s;
    ASSERT_EQ(s.offset(), 0);
    s.tapBar(c.bar);
    EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{c.bar}));
    EXPECT_DOUBLE_EQ(s.offset(), c.offset);
  }

  HistogramScene s;
  s.tapBar(7);
  ASSERT_DOUBLE_EQ(s.offset(), 70);
  // Marking a bar further left, or taking a mark off, leaves the chart where it is.
  s.tapBar(3);
  EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{3}));
  EXPECT_DOUBLE_EQ(s.offset(), 70);
  s.tapBar(3);
  EXPECT_TRUE(s.markedBars().empty());
  EXPECT_DOUBLE_EQ(s.offset(), 70);

  // The last bar, out of sight, is first brought into view by the person, then given its room:
  // with the mark, the content is 450 wide.
  s.h.tapItem(&s.chart(), {0, 9});
  s.h.advance(1);
  EXPECT_EQ(s.markedBars(), (std::vector<int64_t>{9}));
  EXPECT_DOUBLE_EQ(s.offset(), 150);
  EXPECT_EQ(s.chart().contentSize().width, 450);
}

}  // namespace
