// The progress ring and the ring of shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/ranking/PLHomePieChartView.h"
#include "workbench/ranking/PLHousePieChartView.h"

namespace {

// Angles in the ring tests are radians measured in a y-down space, so they grow clockwise: 0 is
// three o'clock, kPi / 2 is six, and -kPi / 2 is twelve.
constexpr double kPi = std::numbers::pi;

// Where a path starts and ends, and how long it is.
struct Trace {
  ui::Point first, last;
  double length = 0;
  ui::Rect bounds;
};
// Flattening to 0.05 turns curves into chords, so an arc measures slightly short and the length
// checks need a tolerance. Only steps within one flattened line are added, so a jump between two
// subpaths adds nothing. An empty path keeps length 0 and default end points.
Trace trace(const ui::BezierPath& path) {
  Trace t;
  bool started = false;
  for (const auto& line : path.flatten(0.05)) {
    for (size_t i = 0; i < line.points.size(); ++i) {
      if (!started) t.first = line.points[i], started = true;
      if (i > 0)
        t.length += std::hypot(line.points[i].x - line.points[i - 1].x,
                               line.points[i].y - line.points[i - 1].y);
      t.last = line.points[i];
    }
  }
  t.bounds = path.bounds();
  return t;
}
void expectPoint(ui::Point p, double x, double y, const std::string& what) {
  EXPECT_NEAR(p.x, x, 0.05) << what;
  EXPECT_NEAR(p.y, y, 0.05) << what;
}

TEST(PLHomePieChartView, TheRingFillsFromSixOClockByThePercentage) {
  struct Case {
    double percentage;
    double turns;
  };
  // A negative percentage counts as zero: -20 must give a ratio of 0 and an empty arc, not one
  // that runs backwards.
  for (const auto& c : {Case{0, 0}, Case{-20, 0}, Case{25, 0.25}, Case{100, 1}}) {
    WidgetScene s;
    auto ring = s.show(std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, 60, 60), c.percentage));
    EXPECT_DOUBLE_EQ(ring->greenRatio(), c.turns);
    ASSERT_TRUE(ring->chartPieGreen());
    // The grey track is always there, whole.
    const Trace track = trace(*ring->trackLayer()->path);
    // The track has radius 19 and the fill radius 22, both about the centre (30, 30) of the
    // 60-point view.
    EXPECT_NEAR(track.length, 2 * kPi * 19, 0.1);
    EXPECT_EQ(ring->trackLayer()->strokeColor, PLColorFromHex("#F0F0F0"));

    // At zero the fill layer may have no path at all; an empty path stands in and measures 0.
    const Trace fill = trace(ring->chartPieGreen()->path.value_or(ui::BezierPath()));
    EXPECT_NEAR(fill.length, 2 * kPi * 22 * c.turns, 0.1) << c.percentage;
    // An empty arc has no end points to compare, so the two zero cases stop at the length.
    if (c.turns > 0) {
      expectPoint(fill.first, 30, 52, "starts at six o'clock");
      // For 25 percent this is kPi / 2 + kPi / 2 = kPi, which puts the end at (8, 30), nine
      // o'clock. A full turn ends where it began, at (30, 52).
      const double end = kPi / 2 + 2 * kPi * c.turns;
      expectPoint(fill.last, 30 + 22 * std::cos(end), 30 + 22 * std::sin(end), "ends");
    }
    // The gradient shows only where the fill arc is stroked, so the arc itself supplies the shape
    // and not the colour.
    EXPECT_EQ(ring->gradientLayer()->mask(), ring->chartPieGreen());
    auto fillAnimation = ring->chartPieGreen()->animationForKey("circleAnimation");
    ASSERT_TRUE(fillAnimation);
    EXPECT_EQ(fillAnimation->duration, 1.0);
  }
}

TEST(PLHomePieChartView, ANewPercentageRedrawsTheArcAndColoursReplaceTheGradients) {
  WidgetScene s;
  auto ring = s.show(std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, 60, 60), 10));
  ring->setGreenRatio(50);
  const Trace fill = trace(*ring->chartPieGreen()->path);
  // Half a turn from kPi / 2 is 3 kPi / 2, whose sine is -1, so y is 30 - 22 = 8.
  expectPoint(fill.last, 30, 8, "half a turn ends at twelve o'clock");
  ring->setEndStrokeColor(PLColorFromHex("#FF0000"));
  // Only the end colour was set; the start colour must keep its default.
  EXPECT_EQ(ring->gradientLayer()->colors,
            (std::vector<ui::Color>{PLColorFromHex("#19DDC8"), PLColorFromHex("#FF0000")}));
  // A new layout does not stack a second ring.
  ring->setNeedsLayout();
  s.h.pump();
  EXPECT_EQ(ring->layer().sublayers().size(), 2u);
}

// The chart is 200 by 200, so its centre is (100, 100) in its own coordinates, which tapRing
// relies on. Reported indices pile up in calls and are not cleared by another send, so a test that
// sends twice compares the calls of both.
struct ShareScene : WidgetScene {
  ShareScene() { chart = show(std::make_shared<PLHousePieChartView>(ui::Rect(0, 100, 200, 200))); }
  void send(const std::vector<double>& ratios, bool animated = false) {
    os::Value colors = os::Value::array();
    for (size_t i = 0; i < ratios.size(); ++i)
      colors.push_back(os::Value{{"startKey", "#19DDC8"}, {"endKey", "#00BA91"}});
    sendWithColours(ratios, colors, animated);
  }
  void sendWithColours(const std::vector<double>& ratios, const os::Value& colors, bool animated) {
    // The callback captures this scene, so the scene has to outlive any tap on the chart.
    chart->sendInRatios(ratios, colors, animated, [this](int64_t i) { calls.push_back(i); });
    h.pump();
  }
  // Taps the ring at a radius and an angle in turns clockwise from twelve o'clock.
  void tapRing(double radius, double turns) {
    // The quarter turn taken off moves the zero from three o'clock to twelve: 0.25 turns gives
    // angle 0 and, at radius 66, the point (166, 100).
    const double a = 2 * kPi * turns - kPi / 2;
    h.tapAt(chart.get(), {100 + radius * std::cos(a), 100 + radius * std::sin(a)});
  }
  // Each segment is a gradient layer masked by its stroked arc. An index past the end or a mask of
  // another type throws here, which fails the test instead of comparing the wrong layer.
  ui::ShapeLayer& arc(size_t i) {
    return dynamic_cast<ui::ShapeLayer&>(*chart->gras().at(i)->mask());
  }
  // The width a segment shows: the end of a kept animation, else its own.
  double width(size_t i) {
    if (auto a = std::dynamic_pointer_cast<ui::BasicAnimation>(arc(i).animationForKey("lineWidth")))
      return std::get<double>(a->toValue);
    return arc(i).lineWidth;
  }
  std::shared_ptr<PLHousePieChartView> chart;
  std::vector<int64_t> calls;
};

TEST(PLHousePieChartView, SegmentsFollowEachOtherClockwiseFromTwelveOClock) {
  ShareScene s;
  s.send({0.25, 0.25, 0.5});
  ASSERT_EQ(s.chart->gras().size(), 3u);
  struct Expect {
    double fromX, fromY, toX, toY;
  };
  // The points lie on the middle of the stroke, at radius 100 - 33.75 = 66.25. With a width of
  // 12.5 the ring covers radii 60 to 72.5, the range the tap tests aim at.
  const Expect expected[] = {
      {100, 33.75, 166.25, 100},   // twelve to three
      {166.25, 100, 100, 166.25},  // three to six
      {100, 166.25, 100, 33.75},   // six round the left to twelve
  };
  for (size_t i = 0; i < 3; ++i) {
    const Trace t = trace(*s.arc(i).path);
    expectPoint(t.first, expected[i].fromX, expected[i].fromY, "segment start");
    expectPoint(t.last, expected[i].toX, expected[i].toY, "segment end");
    EXPECT_EQ(s.arc(i).lineWidth, 12.5);
  }
  // Both ends of segment 2 have x 100, so they can't tell left from right. Reaching x 33.75 shows
  // that the arc goes round the left side.
  EXPECT_NEAR(trace(*s.arc(2).path).bounds.minX(), 33.75, 0.05);
}

TEST(PLHousePieChartView, RatiosAreNotScaledToTheFullTurn) {
  ShareScene s;
  s.send({0.25, 0.25});
  const Trace last = trace(*s.arc(1).path);
  expectPoint(last.last, 100, 166.25, "the ring ends at six o'clock");
  s.tapRing(66, 0.75);  // the empty left half
  EXPECT_TRUE(s.calls.empty());
  // 0.4 turns falls between 0.25 and 0.5, the span of segment 1.
  s.tapRing(66, 0.4);
  EXPECT_EQ(s.calls, std::vector<int64_t>{1});
}

TEST(PLHousePieChartView, OnlyTapsOnTheRingOfAnotherSegmentEnlargeIt) {
  ShareScene s;
  s.send({0.25, 0.25, 0.5});
  // Radii 55 and 74 miss the band from 60 to 72.5 on either side, although the angle points at
  // segment 0.
  s.tapRing(55, 0.1);  // in the hole
  s.tapRing(74, 0.1);  // outside the ring
  EXPECT_TRUE(s.calls.empty());

  s.tapRing(66, 0.75);  // segment 2
  s.tapRing(61, 0.75);  // segment 2 again: already enlarged
  s.tapRing(71, 0.1);   // segment 0
  // The second tap on segment 2 adds no call: the callback reports a change of selection, not each
  // tap.
  EXPECT_EQ(s.calls, (std::vector<int64_t>{2, 0}));
  EXPECT_EQ(s.width(0), 27);
  EXPECT_EQ(s.width(1), 12.5);
  EXPECT_EQ(s.width(2), 12.5);
  EXPECT_EQ(s.chart->biggestIndex(), 0);
  // One flag for each segment, with 1 at the enlarged one; the flag of segment 2 has to fall back
  // to 0 when segment 0 takes over.
  EXPECT_EQ(s.chart->numbers(), (std::vector<int64_t>{1, 0, 0}));

  // The thickening springs and stays thick once the spring has settled.
  auto spring =
      std::dynamic_pointer_cast<ui::SpringAnimation>(s.arc(0).animationForKey("lineWidth"));
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->damping, 26);
  EXPECT_EQ(spring->stiffness, 400);
  // A duration equal to the settling time lets the spring come to rest before the animation ends.
  EXPECT_EQ(spring->duration, spring->settlingDuration());
  s.h.advance(spring->duration + 0.1);
  EXPECT_EQ(s.width(0), 27);
}

TEST(PLHousePieChartView, AnEnlargedIndexBeyondTheSegmentsNowDrawnIsSkipped) {
  ShareScene s;
  s.send({0.25, 0.25, 0.5});
  s.tapRing(66, 0.75);  // segment 2
  s.send({0.5, 0.5});   // fewer segments, selection kept
  // Index 2 was valid for the three former segments but is past the end of the two drawn now. The
  // call must leave the widths alone and report nothing, so calls gains only the 0 of the next
  // tap.
  s.chart->letSomePartBeingBigeerWithIndex(2);
  s.tapRing(66, 0.25);  // segment 0
  EXPECT_EQ(s.calls, (std::vector<int64_t>{2, 0}));
  EXPECT_EQ(s.width(0), 27);
  EXPECT_EQ(s.width(1), 12.5);

  s.chart->resetSelectState();
  EXPECT_TRUE(s.chart->numbers().empty());
  // Index 0 is also what an enlarged segment 0 gives, so the empty numbers list is what tells a
  // reset chart from that state.
  EXPECT_EQ(s.chart->biggestIndex(), 0);
}

TEST(PLHousePieChartView, WithoutDataOneGreyRingIgnoresTaps) {
  // Shares that add up to almost nothing, here 0.0007, count as no data just like an empty list.
  for (const auto& ratios : {std::vector<double>{}, std::vector<double>{0.0005, 0.0002}}) {
    ShareScene s;
    s.send(ratios, true);
    EXPECT_TRUE(s.chart->isThereNoData());
    ASSERT_EQ(s.chart->gras().size(), 1u);
    EXPECT_EQ(s.chart->gras()[0]->colors,
              (std::vector<ui::Color>{PLColorFromHex("#f0f0f0"), PLColorFromHex("#f0f0f0")}));
    // The placeholder is a full circle on the same middle radius as the real segments.
    EXPECT_NEAR(trace(*s.arc(0).path).length, 2 * kPi * 66.25, 0.2);
    EXPECT_FALSE(s.chart->layer().mask());  // no sweep without data
    auto picture = s.h.find<ui::ImageView>(
        [](const ui::ImageView& v) { return v.image() && v.image()->name() == "datacount_piebg"; });
    EXPECT_NE(picture, nullptr);
    s.tapRing(66, 0.5);
    // Asking directly takes a different route from a tap, and the placeholder must ignore both,
    // even though index 0 exists.
    s.chart->letSomePartBeingBigeerWithIndex(0);
    EXPECT_TRUE(s.calls.empty());
  }
}

TEST(PLHousePieChartView, TheOpeningSweepRevealsClockwiseAndStays) {
  ShareScene s;
  s.send({0.5, 0.5}, true);
  auto mask = s.chart->animationLayer();
  ASSERT_TRUE(mask);
  EXPECT_EQ(s.chart->layer().mask(), mask);
  EXPECT_EQ(mask->lineWidth, 200);
  auto sweep = mask->animationForKey("circleAnimation");
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->duration, 0.618);
  s.h.advance(1);
  // One second is past the 0.618 of the sweep. Finding the same animation still on the mask shows
  // that it is kept at its end state and not removed on completion.
  EXPECT_EQ(mask->animationForKey("circleAnimation"), sweep);
  ASSERT_TRUE(s.chart->insideCoverLayer());
  // The cover lies over every segment.
  const auto& layers = s.chart->layer().sublayers();
  // Later sublayers draw over earlier ones, so a greater position means nearer the front.
  auto at = [&](const std::shared_ptr<ui::Layer>& l) {
    return std::find(layers.begin(), layers.end(), l) - layers.begin();
  };
  for (const auto& segment : s.chart->gras())
    EXPECT_LT(at(segment), at(s.chart->insideCoverLayer()));

  s.tapRing(66, 0.25);  // a tap ends the sweep for later draws
  EXPECT_FALSE(s.chart->displayAnimated());
}

TEST(PLHousePieChartView, AColourThatIsNotHexIsClear) {
  ShareScene s;
  os::Value colors = os::Value::array();
  colors.push_back(os::Value{{"startKey", "#zz11zz"}, {"endKey", "12"}});
  s.sendWithColours({0.5, 0.5}, colors, false);  // and no pair at all for segment 1
  EXPECT_EQ(s.chart->gras()[0]->colors,
            (std::vector<ui::Color>{ui::Color::clear(), ui::Color::clear()}));
  // A segment without a colour pair is still created, so the indices of the segments keep matching
  // those of the ratios.
  EXPECT_EQ(s.chart->gras().size(), 2u);
}

}  // namespace

TEST(PLHousePieChartView, TheCentrePictureLiesInTheRingWhateverTheChartsWidth) {
  // The data board's 160-point chart and the owner pages' chart across the screen.
  for (const ui::Rect frame : {ui::Rect(0, 100, 160, 160), ui::Rect(0, 100, 375, 196.5)}) {
    WidgetScene s;
    auto chart = s.show(std::make_shared<PLHousePieChartView>(frame));
    // With no ratios there is no segment to report, so a null callback is enough.
    chart->sendInRatios({}, os::Value::array(), false, nullptr);
    s.h.pump();
    auto* picture = s.h.find<ui::ImageView>(
        [](const ui::ImageView& v) { return v.image() && v.image()->name() == "datacount_piebg"; });
    ASSERT_NE(picture, nullptr) << frame.width();
    EXPECT_DOUBLE_EQ(picture->frame().midX(), frame.width() / 2);
    EXPECT_DOUBLE_EQ(picture->frame().midY(), frame.height() / 2);
    EXPECT_TRUE(chart->bounds().contains(picture->frame())) << frame.width();
  }
}
