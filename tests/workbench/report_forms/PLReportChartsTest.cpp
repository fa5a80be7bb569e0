// The point-line chart, the column chart, their ring marker and the progress bar, read from the
// layers and views they put on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/ui/TextLayer.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Transaction.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLPinkLineView.h"
#include "workbench/report_forms/PLPointBarChartView.h"
#include "workbench/report_forms/PLPointLineChartView.h"

namespace {

constexpr double kHeight = 210;
// 210 - 44 = 166. Y grows downwards, so a value's point lies at this number minus its height.
constexpr double kBaseline = kHeight - 44;
// 166 - 150 = 16, where a value equal to the scale lands.
constexpr double kTopLine = kBaseline - 150;

// Compares each channel within 0.01, which is wider than one step of an 8-bit channel (about
// 0.004), so rounding in a conversion does not fail a test.
bool sameColour(ui::Color a, ui::Color b) {
  return std::fabs(a.red() - b.red()) < 0.01 && std::fabs(a.green() - b.green()) < 0.01 &&
         std::fabs(a.blue() - b.blue()) < 0.01 && std::fabs(a.alpha() - b.alpha()) < 0.01;
}

// What a chart shows above its points.
struct Texts {
  std::vector<std::string> strings;
  std::vector<ui::Point> centres;
  std::vector<std::string> callouts;  // the texts on a gold callout
  int gradients = 0;                  // callout backgrounds (and, in column charts, columns)
};

// Walks the chart's direct sublayers in their order, so strings and centres share an index and
// follow the order in which the chart added its texts. Layers of other kinds, such as those of the
// grid, are passed over.
Texts textsOf(const ui::View& chart) {
  Texts out;
  for (const auto& layer : chart.layer().sublayers()) {
    if (auto text = std::dynamic_pointer_cast<ui::TextLayer>(layer)) {
      out.strings.push_back(text->string);
      out.centres.push_back(text->position());
      // Two signs together tell a callout's text from a plain value: a height of 28 and white
      // letters. A chart that changed either would make the callout lists come out empty.
      if (text->bounds().height() == 28 &&
          sameColour(text->foregroundColor, ui::Color::whiteColor()))
        out.callouts.push_back(text->string);
    } else if (std::dynamic_pointer_cast<ui::GradientLayer>(layer)) {
      ++out.gradients;
    }
  }
  return out;
}

std::vector<ui::Point> markers(const ui::View& chart) {
  std::vector<ui::Point> out;
  for (const auto& view : chart.subviews())
    if (std::dynamic_pointer_cast<PLPointCircularView>(view)) out.push_back(view->center());
  return out;
}

// Collects the end point of each move and straight line and drops curves, so for a chart's line
// the result is one point per value, in drawing order.
std::vector<ui::Point> pathPoints(const ui::BezierPath& path) {
  std::vector<ui::Point> out;
  for (const auto& element : path.elements())
    if (element.kind == ui::BezierPath::Element::Kind::Move ||
        element.kind == ui::BezierPath::Element::Kind::Line)
      out.push_back(element.p[0]);
  return out;
}

std::vector<std::string> captions(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i) + "月");
  return out;
}

TEST(PLPointLineChartView, ScalesPlacesAndMarksTheValues) {
  struct Case {
    const char* name;
    std::vector<float> values;
    bool fixedPercent;
    double scale;
    // Y positions in the chart's own coordinates; they may be negative when a value rises past the
    // top.
    std::vector<double> ys;  // of the points
    std::vector<std::string> texts;
    std::vector<std::string> callouts;
    bool axisShown;
  };
  // A height is 150 * value / scale. The scale is the highest value but at least 100: with 250 on
  // top, 10 rises 6 and 40 rises 24. In fixed percent mode it stays 100, so 250 rises 375 and
  // leaves the chart at y = -209. A negative value sits on the baseline but keeps its text, "-5".
  // Equal highest values each get a callout, and a highest value of zero gets none.
  const Case cases[] = {
      {"following the data",
       {10, 250, 40},
       false,
       250,
       {kBaseline - 6, kTopLine, kBaseline - 24},
       {"10", "250", "40"},
       {"250"},
       false},
      {"fixed percent",
       {10, 250, 40},
       true,
       100,
       {kBaseline - 15, kBaseline - 375, kBaseline - 60},
       {"10", "250", "40"},
       {"250"},
       true},
      {"all zeros",
       {0, 0, 0},
       false,
       100,
       {kBaseline, kBaseline, kBaseline},
       {"0", "0", "0"},
       {},
       false},
      {"a negative value",
       {-5, 20},
       false,
       100,
       {kBaseline, kBaseline - 30},
       {"-5", "20"},
       {"20"},
       false},
      {"two highest",
       {85.5, 40, 85.5},
       false,
       100,
       {kBaseline - 128.25, kBaseline - 60, kBaseline - 128.25},
       {"85.5", "40", "85.5"},
       {"85.5", "85.5"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetScene scene;
    auto chart = std::make_shared<PLPointLineChartView>(
        ui::Rect(0, 0, 345, kHeight), captions(static_cast<int>(c.values.size())));
    chart->setYPointShowType(c.fixedPercent);
    chart->setContentsYArrary(c.values);
    scene.show(chart);

    EXPECT_EQ(chart->lineHeightMax, c.scale);
    const auto points = pathPoints(*chart->lineLayer().path);
    // Stops here on a wrong count, since the loop below indexes the expected positions by the
    // points found.
    ASSERT_EQ(points.size(), c.values.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].y, c.ys[i], 1e-6) << i;
      // Captions carry the tags 1, 2, 3 and so on, so the point at index i belongs to the caption
      // with tag i + 1.
      EXPECT_EQ(points[i].x, chart->viewWithTag(static_cast<long>(i) + 1)->frame().center().x);
    }
    const Texts texts = textsOf(*chart);
    EXPECT_EQ(texts.strings, c.texts);
    EXPECT_EQ(texts.callouts, c.callouts);
    // In this chart the gradients among the direct sublayers are callout backgrounds alone, so
    // their number must match the callouts; the gradient under the line is not counted.
    EXPECT_EQ(texts.gradients, static_cast<int>(c.callouts.size()));
    EXPECT_EQ(markers(*chart).size(), c.callouts.size());
    // Tags 100 to 105 are the six percent labels, 0 to 100 in steps of 20. They are checked for
    // being hidden as well, because they mean nothing on a scale that follows the data.
    for (long tag = 100; tag <= 105; ++tag)
      EXPECT_EQ(scene.h.isVisible(chart->viewWithTag(tag)), c.axisShown) << tag;
    if (c.axisShown) {
      for (const char* axis : {"0", "20", "40", "60", "80", "100"}) EXPECT_TRUE(scene.shows(axis));
    }
  }
}

TEST(PLPointLineChartView, TheCalloutSitsOverItsPointAndTheMarkerOnIt) {
  WidgetScene scene;
  auto chart = std::make_shared<PLPointLineChartView>(ui::Rect(0, 0, 345, kHeight),
                                                      std::vector<std::string>{"1月", "2月"});
  // 120 is above 100 and becomes the scale, so the second point reaches the top line at 16, and 30
  // rises 150 * 30 / 120 = 37.5 to y = 128.5.
  chart->setContentsYArrary({30, 120});
  scene.show(chart);
  const double x = chart->viewWithTag(2)->frame().center().x;
  const auto found = markers(*chart);
  // Guards the found[0] below against an empty list.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], (ui::Point{x, kTopLine}));
  EXPECT_EQ(chart->circluPoint()->center(), found[0]);
  const Texts texts = textsOf(*chart);
  // Texts come in the order of the values, so index 1 is the highest one. Its callout is centred
  // 25 above the point, at y = -9, which is above the chart's own top edge; a plain value's text
  // is centred 10 above its point.
  EXPECT_EQ(texts.centres[1], (ui::Point{x, kTopLine - 25}));  // the callout
  EXPECT_EQ(texts.centres[0], (ui::Point{chart->viewWithTag(1)->frame().center().x,
                                         kBaseline - 150 * 30 / 120.0 - 10}));
  // The area runs down to the baseline at both ends and stops 5 past the last point.
  const auto area = pathPoints(*chart->bgMaskLayer().path);
  // Four points: the baseline below the first value, the two values, and the baseline below the
  // last.
  ASSERT_EQ(area.size(), 4u);
  EXPECT_EQ(area.front().y, kBaseline);
  EXPECT_EQ(area.back(), (ui::Point{x, kBaseline}));
  EXPECT_EQ(chart->bgLayer().frame(), ui::Rect(0, 0, x + 5, kHeight));
}

TEST(PLPointLineChartView, APointSitsAtTheCentreOfItsShrunkCaption) {
  WidgetScene scene;
  auto chart = std::make_shared<PLPointLineChartView>(ui::Rect(0, 0, 345, kHeight),
                                                      std::vector<std::string>{"A", "一月"});
  // The values play no part in the x positions checked here; they just have to match the captions
  // in number so that a line is drawn.
  chart->setContentsYArrary({1, 2});
  scene.show(chart);
  // Slots start at 18.5 and 92.5; each caption is its text's width at 12 points rounded up
  // ("一月" 24).
  const double a = std::ceil(ui::textWidth("A", PLRegularFont(12)));
  EXPECT_EQ(chart->viewWithTag(1)->frame().minX(), 18.5);
  EXPECT_EQ(chart->viewWithTag(1)->frame().width(), a);
  const auto points = pathPoints(*chart->lineLayer().path);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].x, 18.5 + a / 2);
  // The second slot starts at 92.5 and half of the 24 wide caption is 12, hence 104.5. Centring on
  // the slot instead of the caption would give another x.
  EXPECT_EQ(points[1].x, 104.5);
}

TEST(PLPointLineChartView, TheCalloutOutlineIsARoundedBoxWithAPointer) {
  // No captions are needed, because the outline is worked out from the label's size.
  PLPointLineChartView chart(ui::Rect(0, 0, 345, kHeight), {});
  // Of the 28 in height the box takes 22 and the pointer the last 6. The pointer is 16 wide where
  // it leaves the box, from x = 22 to 38, and its tip is at half the width, x = 30.
  ui::Label label(ui::Rect(0, 0, 60, 28));
  const ui::BezierPath path = chart.getTextMaskPath(label);
  const auto points = pathPoints(path);
  // The ends of its straight pieces, in drawing order (arcs join them).
  const std::vector<ui::Point> straight = {{12, 0},  {48, 0},  {60, 10}, {38, 22},
                                           {30, 28}, {22, 22}, {12, 22}, {0, 12}};
  // Looks for the corners as a subsequence: further points that the arcs bring in are skipped, but
  // the corners must come in this order. Next ends at the number of corners matched, so a missing
  // one stops it short.
  size_t next = 0;
  for (const auto& p : points)
    if (next < straight.size() && std::fabs(p.x - straight[next].x) < 1e-9 &&
        std::fabs(p.y - straight[next].y) < 1e-9)
      ++next;
  EXPECT_EQ(next, straight.size());
  // The corner search ignores extra points, so the bounds are what shows a stray piece outside the
  // label.
  EXPECT_NEAR(path.bounds().maxX(), 60, 0.01);
  EXPECT_NEAR(path.bounds().maxY(), 28, 0.01);
  EXPECT_TRUE(path.contains({30, 26}));   // inside the pointer
  EXPECT_FALSE(path.contains({10, 26}));  // beside it, below the box
  EXPECT_FALSE(path.contains({1, 1}));    // outside the rounded corner
  EXPECT_TRUE(path.contains({30, 11}));
}

TEST(PLPointLineChartView, GridLinesFollowANewWidthAndClearingTakesTheMarksAway) {
  WidgetScene scene;
  auto chart = std::make_shared<PLPointLineChartView>(ui::Rect(0, 0, 345, kHeight), captions(2));
  chart->setContentsYArrary({5, 9});
  scene.show(chart);
  ASSERT_EQ(chart->rowLineLayer().size(), 6u);
  chart->setFrame(ui::Rect(0, 0, 500, kHeight));
  // The grid lines take their width in the layout pass, so it is forced here before their paths
  // are read.
  chart->layoutIfNeeded();
  for (int k = 0; k < 6; ++k) {
    const auto& path = *chart->rowLineLayer()[static_cast<size_t>(k)]->path;
    EXPECT_EQ(path.currentPoint(), (ui::Point{500, kBaseline - 30 * k})) << k;
    EXPECT_EQ(path.bounds().minX(), 0) << k;
  }
  chart->layerItemsRemove();
  EXPECT_TRUE(textsOf(*chart).strings.empty());
  EXPECT_TRUE(markers(*chart).empty());
  // The line's path is emptied, not taken away, so it can still be dereferenced after clearing.
  EXPECT_TRUE(chart->lineLayer().path->isEmpty());
}

TEST(PLPinkLineView, ColumnsRiseToTheirValueAndTheHighestTurnsGold) {
  struct Case {
    std::vector<float> values;
    double scale;
    std::vector<double> heights;
    std::vector<std::string> callouts;
  };
  // The scale rule is that of the line chart: 12 on a scale of 100 gives a column of 150 * 12 /
  // 100 = 18, and 260 becomes the scale itself and gives the full 150. A value below zero has a
  // column of height 0, and when the highest value is zero no column is marked.
  const Case cases[] = {
      {{3, 12, 7}, 100, {4.5, 18, 10.5}, {"12"}},
      {{40, 260}, 260, {150 * 40 / 260.0, 150}, {"260"}},
      {{0, 0}, 100, {0, 0}, {}},
      {{-4, 8}, 100, {0, 12}, {"8"}},
  };
  const ui::Color gold = PLColorFromRGBA(255, 176, 49, 1);
  for (const auto& c : cases) {
    WidgetScene scene;
    auto chart = std::make_shared<PLPinkLineView>(ui::Rect(0, 0, 345, 209),
                                                  captions(static_cast<int>(c.values.size())));
    chart->setContentsYArrary(c.values);
    scene.show(chart);
    EXPECT_EQ(chart->lineHeightMax, c.scale);
    ASSERT_EQ(chart->columns().size(), c.values.size());
    size_t golden = 0;
    for (size_t i = 0; i < c.values.size(); ++i) {
      const auto& column = *chart->columns()[i];
      // The chart takes its values as floats, so quotients such as 150 * 40 / 260 need some
      // tolerance.
      EXPECT_NEAR(column.bounds().height(), c.heights[i], 1e-4) << i;
      const double x = chart->viewWithTag(static_cast<long>(i) + 1)->frame().center().x;
      // Each column, even one of height 0, must have its foot on the baseline at 165; growing one
      // about its centre would move it off.
      EXPECT_EQ(column.frame().maxY(), 209 - 44);
      EXPECT_EQ(column.frame().center().x, x);
      // The last gradient colour is what tells a highest column from the others.
      if (sameColour(column.colors.back(), gold)) ++golden;
    }
    EXPECT_EQ(golden, c.callouts.size());
    EXPECT_EQ(textsOf(*chart).callouts, c.callouts);
    EXPECT_EQ(markers(*chart).size(), c.callouts.size());
  }
}

TEST(PLPinkLineView, CaptionsSetAgainReplaceTheOldOnes) {
  WidgetScene scene;
  auto chart = std::make_shared<PLPinkLineView>(ui::Rect(0, 0, 345, 209),
                                                std::vector<std::string>{"旧一", "旧二", "旧三"});
  scene.show(chart);
  // Three captions become two on purpose: the third must leave the view too, not just have its
  // text replaced, or its tag would still find it.
  chart->setContentsXArrary({"新一", "新二"});
  scene.h.pump();
  EXPECT_FALSE(scene.shows("旧一"));
  EXPECT_FALSE(scene.shows("旧三"));
  EXPECT_TRUE(scene.shows("新一"));
  EXPECT_TRUE(scene.shows("新二"));
  EXPECT_EQ(chart->viewWithTag(3), nullptr);
  // Slots are 88 wide from 18.5.
  EXPECT_EQ(chart->viewWithTag(2)->frame().minX(), 18.5 + 88);
}

TEST(PLPointBarChartView, FillsTheClampedFractionAtOnceAndTakesNewColours) {
  struct Case {
    double fraction;
    double width;
  };
  const Case cases[] = {{0.5, 100}, {1.5, 200}, {-0.2, 0}, {std::nan(""), 0}, {0, 0}};
  WidgetScene scene;
  auto bar = std::make_shared<PLPointBarChartView>(ui::Rect(15, 0, 200, 8));
  scene.show(bar);
  // One bar goes through the cases in turn. The last three give width 0 one after another, yet
  // each still commits a transaction, which is why the check after the loop expects five entries.
  // A fraction that is not a number must count as 0, since a comparison with it is false and a
  // plain clamp can let it through.
  for (const auto& c : cases) {
    bar->setProgressCurrent(c.fraction);
    EXPECT_EQ(bar->barChartLayer().frame(), ui::Rect(0, 0, c.width, 8)) << c.fraction;
  }
  // Every change went through a transaction without implicit animations.
  EXPECT_EQ(ui::Transaction::committedDisableActions(), std::vector<bool>(5, true));
  bar->setStartColor(PLColorFromRGBA(82, 194, 239, 1));
  bar->setEndColor(PLColorFromRGBA(62, 148, 255, 1));
  // Two colours in the order start, end; the size is asserted because both are indexed next.
  ASSERT_EQ(bar->barChartLayer().colors.size(), 2u);
  EXPECT_TRUE(sameColour(bar->barChartLayer().colors[0], PLColorFromRGBA(82, 194, 239, 1)));
  EXPECT_TRUE(sameColour(bar->barChartLayer().colors[1], PLColorFromRGBA(62, 148, 255, 1)));
}

TEST(PLPointCircularView, RingAndDotTakeTheTint) {
  PLPointCircularView marker(ui::Rect(0, 0, 20, 20));
  EXPECT_TRUE(sameColour(marker.circularLayer().backgroundColor(), PLColorFromHex("FFBE46")));
  // The 6 wide dot is centred in the 20 wide marker: (20 - 6) / 2 = 7.
  EXPECT_EQ(marker.circularLayer().frame(), ui::Rect(7, 7, 6, 6));
  // Half the side of 20, which makes the outer border a circle.
  EXPECT_EQ(marker.layer().cornerRadius(), 10);
  // The tint has two places to reach, the dot's fill and the ring's border, and changing one must
  // not leave the other in the old colour.
  marker.setTinColor(PLColorFromHex("3CA1F4"));
  EXPECT_TRUE(sameColour(marker.circularLayer().backgroundColor(), PLColorFromHex("3CA1F4")));
  EXPECT_TRUE(sameColour(marker.layer().borderColor(), PLColorFromHex("3CA1F4")));
}

}  // namespace
