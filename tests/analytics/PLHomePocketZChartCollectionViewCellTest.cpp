// One bar of the dashboards' bar charts as a person sees it: the name under the bar, the bar's
// height for the slice's share and the chart's scale, the value bubble's text, width and outline,
// and the bar's rounded top.
#include "analytics/PLHomePocketZChartCollectionViewCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomeCirclePieModel.h"
#include "platform/os/Format.h"
#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

// The outline of a path in the steps a person would trace: "M x,y" a start, "L x,y" a straight
// line (one to the point already reached adds nothing and is left out), "A x,y @cx,cy" an arc
// (its cubic pieces joined) ending at x,y around the centre cx,cy, "Z" closing. Rounded to 0.1.
std::string pt(ui::Point p) {
  auto round = [](double v) { return std::round(v * 10) / 10 + 0.0; };
  return os::format("%g,%g", round(p.x), round(p.y));
}

// The centre of the circle through three points.
ui::Point circleThrough(ui::Point a, ui::Point b, ui::Point c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y;
  const double b2 = b.x * b.x + b.y * b.y;
  const double c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

std::vector<std::string> outline(const std::optional<ui::BezierPath>& path) {
  using Kind = ui::BezierPath::Element::Kind;
  if (!path) return {"(no path)"};
  std::vector<std::string> steps;
  ui::Point current;
  ui::Point arcStart;
  ui::Point arcMiddle;
  bool inArc = false;
  auto endArc = [&] {
    if (!inArc) return;
    steps.push_back("A " + pt(current) + " @" + pt(circleThrough(arcStart, arcMiddle, current)));
    inArc = false;
  };
  for (const auto& e : path->elements()) {
    if (e.kind != Kind::Cubic) endArc();
    switch (e.kind) {
      case Kind::Move:
        steps.push_back("M " + pt(e.p[0]));
        current = e.p[0];
        break;
      case Kind::Line:
        if (pt(e.p[0]) != pt(current)) steps.push_back("L " + pt(e.p[0]));
        current = e.p[0];
        break;
      case Kind::Cubic:
        if (!inArc) {
          // A point of the curve halfway along its first piece.
          const ui::Point c1 = e.p[0], c2 = e.p[1], end = e.p[2];
          arcStart = current;
          arcMiddle = {(current.x + 3 * c1.x + 3 * c2.x + end.x) / 8,
                       (current.y + 3 * c1.y + 3 * c2.y + end.y) / 8};
          inArc = true;
        }
        current = e.p[2];
        break;
      case Kind::Quad:
        steps.push_back("Q " + pt(e.p[1]));
        current = e.p[1];
        break;
      case Kind::Close:
        steps.push_back("Z");
        break;
    }
  }
  endArc();
  return steps;
}

std::vector<std::string> colours(const ui::GradientLayer& gradient) {
  std::vector<std::string> out;
  for (const auto& c : gradient.colors) out.push_back(c.description());
  return out;
}

// A bar cell at the size the chart layout gives it (40 wide, the chart's 280 high).
struct BarScene : WidgetScene {
  BarScene() {
    cell = show(std::make_shared<PLHomePocketZChartCollectionViewCell>(ui::Rect(20, 100, 40, 280)));
  }
  void showSlice(const std::string& name, float count, float share, float maxPercent = 100) {
    auto slice = std::make_shared<PLHomeCirclePieModel>(name, count, share);
    slice->maxPercent = maxPercent;
    cell->setCellModel(slice);
    h.pump();
  }
  // Shows the marker and the bubble, as a chart does for its marked bar.
  void mark() {
    cell->pointView().setHidden(false);
    cell->itemPointView().setHidden(false);
    h.pump();
  }
  std::shared_ptr<PLHomePocketZChartCollectionViewCell> cell;
};

TEST(PLHomePocketZChartCollectionViewCell, TheBarRisesWithTheShareOfTheChartsScale) {
  struct Case {
    const char* name;
    float count;
    float share;
    float maxPercent;
    double barHeight;
    const char* bubble;
  };
  const Case cases[] = {
      {"磨2", 60, 0.9f, 100, 180, "90.0%(60人)"}, {"准1", 50, 0.2f, 100, 40, "20.0%(50人)"},
      {"41-50", 3, 0.3f, 40, 150, "30.0%(3人)"},  {"7-12", 12, 0.352f, 100, 70.4, "35.2%(12人)"},
      {"不详", 0, 0, 100, 0, "0.0%(0人)"},        {"老3", 7, 1, 100, 200, "100.0%(7人)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BarScene s;
    s.showSlice(c.name, c.count, c.share, c.maxPercent);
    // The cell never shows its marker and bubble itself.
    EXPECT_FALSE(s.h.isVisible(&s.cell->pointView()));
    EXPECT_FALSE(s.h.isVisible(&s.cell->itemPointView()));
    s.mark();
    EXPECT_EQ(s.cell->botomContentLab().text(), c.name);
    EXPECT_EQ(s.cell->itemPointView().tipText(), c.bubble);

    // The name sits at the bottom, the bar 4 above it, the marker centred on the bar's top and
    // the bubble 4 above the marker.
    const ui::Rect name = s.cell->botomContentLab().frame();
    const ui::Rect bar = s.cell->cellChartView().frame();
    const ui::Rect marker = s.cell->pointView().frame();
    const ui::Rect bubble = s.cell->itemPointView().frame();
    EXPECT_EQ(name.maxY(), 280);
    EXPECT_EQ(name.height(), 16);
    EXPECT_NEAR(bar.height(), c.barHeight, 0.01);
    EXPECT_EQ(bar.width(), 12);
    EXPECT_EQ(bar.midX(), 20);
    EXPECT_EQ(bar.maxY(), name.minY() - 4);
    EXPECT_EQ(marker.size, (ui::Size{20, 20}));
    EXPECT_NEAR(marker.midY(), bar.minY(), 0.01);
    EXPECT_EQ(marker.midX(), bar.midX());
    EXPECT_EQ(bubble.height(), 29);
    EXPECT_NEAR(bubble.maxY(), marker.minY() - 4, 0.01);
    EXPECT_EQ(bubble.midX(), marker.midX());
  }
}

TEST(PLHomePocketZChartCollectionViewCell, TheSliceIsSharedAndShownAgainWhenHandedOut) {
  BarScene s;
  auto slice = std::make_shared<PLHomeCirclePieModel>("准2", 20.0f, 0.1f);
  EXPECT_EQ(slice->maxPercent, 100);
  s.cell->setCellModel(slice);
  s.h.pump();
  EXPECT_EQ(s.cell->cellModel(), slice);
  EXPECT_NEAR(s.cell->cellChartView().frame().height(), 20, 0.01);
  // The chart changes its slices in place and hands them out again.
  slice->valuePercent = 0.5f;
  slice->maxPercent = 50;
  s.cell->setCellModel(slice);
  s.h.pump();
  EXPECT_NEAR(s.cell->cellChartView().frame().height(), 200, 0.01);
}

TEST(PLHomePocketZChartCollectionViewCell, TheBubbleIsAnOrangeCapsuleWithAnArrowAtItsMiddle) {
  WidgetScene s;
  auto tip = s.show(std::make_shared<PLPocketZChartTipView>(ui::Rect(10, 10, 82, 29)));
  EXPECT_EQ(tip->tipText(), "");
  EXPECT_EQ(tip->cornerShapeRadiu(), 12);
  EXPECT_EQ(tip->bgGradientLayer()->frame(), (ui::Rect{0, 0, 82, 29}));
  EXPECT_EQ(colours(*tip->bgGradientLayer()), (std::vector<std::string>{"#FFD273FF", "#FFB031FF"}));
  EXPECT_EQ(tip->bgGradientLayer()->startPoint, (ui::Point{0, 0}));
  EXPECT_EQ(tip->bgGradientLayer()->endPoint, (ui::Point{1, 0}));
  ASSERT_EQ(tip->bgGradientLayer()->mask(), tip->bgMaskLayer());
  EXPECT_EQ(tip->bgMaskLayer()->fillColor, ui::Color::whiteColor());
  EXPECT_EQ(outline(tip->bgMaskLayer()->path),
            (std::vector<std::string>{"M 0,12", "A 12,0 @12,12", "L 70,0", "A 82,12 @70,12",
                                      "A 70,24 @70,12", "L 47,24", "L 41,29", "L 35,24", "L 12,24",
                                      "A 0,12 @12,12", "Z"}));

  // The text sits 9 in from either side, in white.
  tip->setTipText("35.2%(12人)");
  s.h.pump();
  EXPECT_EQ(tip->contentLab().frame(), (ui::Rect{9, 4, 64, 17}));
  EXPECT_EQ(tip->contentLab().textColor(), ui::Color::whiteColor());

  // A smaller radius rounds the corners less at the next layout.
  tip->setCornerShapeRadiu(4);
  s.h.pump();
  EXPECT_EQ(outline(tip->bgMaskLayer()->path).at(1), "A 4,0 @4,4");
}

TEST(PLHomePocketZChartCollectionViewCell, TheBubbleIsAsWideAsItsTextAndFollowsALongerOne) {
  BarScene s;
  s.showSlice("准1", 12, 0.352f);
  s.mark();
  // The text's width at 12 points rounded up, 9 to either side; the pointer at the middle.
  const auto bubbleWidth = [](const char* text) {
    return std::ceil(ui::textWidth(text, PLFont(PLFontNameType::regular, 12))) + 18;
  };
  PLPocketZChartTipView& tip = s.cell->itemPointView();
  const double first = bubbleWidth("35.2%(12人)");
  EXPECT_EQ(tip.contentLab().intrinsicContentSize().width, first - 18);
  EXPECT_EQ(tip.frame().width(), first);
  EXPECT_EQ(outline(tip.bgMaskLayer()->path).at(6), "L " + pt({first / 2, 29}));

  s.showSlice("准1", 1234, 1);
  EXPECT_EQ(tip.tipText(), "100.0%(1234人)");
  const double longer = bubbleWidth("100.0%(1234人)");
  EXPECT_GT(longer, first);
  EXPECT_EQ(tip.frame().width(), longer);
  const auto steps = outline(tip.bgMaskLayer()->path);
  EXPECT_EQ(steps.at(3), "A " + pt({longer, 12}) + " @" + pt({longer - 12, 12}));
  EXPECT_EQ(steps.at(6), "L " + pt({longer / 2, 29}));
  EXPECT_EQ(tip.bgGradientLayer()->frame().width(), longer);
}

TEST(PLHomePocketZChartCollectionViewCell, TheBarIsAGreenColumnWithARoundTop) {
  BarScene s;
  s.showSlice("稳", 40, 0.5f);
  PLHomePocketChartLineView& bar = s.cell->cellChartView();
  ASSERT_EQ(bar.bounds().size, (ui::Size{12, 100}));
  EXPECT_EQ(bar.bgColorLayer()->frame(), (ui::Rect{0, 0, 12, 100}));
  EXPECT_EQ(colours(*bar.bgColorLayer()), (std::vector<std::string>{"#1AD1A8FF", "#00BA91FF"}));
  EXPECT_EQ(bar.bgColorLayer()->startPoint, (ui::Point{0, 0}));
  EXPECT_EQ(bar.bgColorLayer()->endPoint, (ui::Point{0, 1}));
  ASSERT_EQ(bar.bgColorLayer()->mask(), bar.maskLayer());
  EXPECT_EQ(bar.maskLayer()->fillColor, ui::Color::whiteColor());
  EXPECT_EQ(outline(bar.maskLayer()->path),
            (std::vector<std::string>{"M 0,100", "L 0,6", "A 12,6 @6,6", "L 12,100", "Z"}));

  // A lower share reshapes the column at the next layout.
  s.showSlice("稳", 10, 0.1f);
  EXPECT_EQ(outline(bar.maskLayer()->path).front(), "M 0,20");
  EXPECT_EQ(bar.bgColorLayer()->frame(), (ui::Rect{0, 0, 12, 20}));
}

}  // namespace
