/*
 * Turns chart records into polygon points and draws them as a radar. strokeChart computes every
 * point list in one go and asks for a redraw; draw only reads those lists, so new records stay
 * invisible until strokeChart runs. The points are absolute positions for the bounds at that
 * moment, so a changed size needs another strokeChart too.
 */
#include "workbench/PLPersonnalDataTCSSRadarChartView.h"

#include <cmath>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/BezierPath.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDrawnRings = 5;
// Distance of the sixth ring beyond the radius. At a width of 224 the radius is (224 - 20) / 2 =
// 102 and this ring lies at 110, 2 points inside the edge.
constexpr double kOuterRingGap = 8;

// A percentage text as a number; a missing or unreadable one counts as 0.
double percent(const std::optional<std::string>& text) {
  return text ? os::textDoubleValue(*text) : 0;
}

// The path for no points stays empty and is not closed.
ui::BezierPath closedPolygon(const PLPersonnalDataTCSSRadarChartView::Points& points) {
  ui::BezierPath path;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0)
      path.moveTo(points[i]);
    else
      path.lineTo(points[i]);
  }
  if (!points.empty()) path.close();
  return path;
}

}  // namespace

void PLPersonnalDataTCSSRadarChartView::strokeChart() {
  OS_ASSERT_MAIN_THREAD();
  calculateChartPoints();
  setNeedsDisplay();
}

void PLPersonnalDataTCSSRadarChartView::calculateChartPoints() {
  // The lists are appended to below, so they are emptied first; otherwise a second call would add
  // its points to the old ones.
  OS_ASSERT_MAIN_THREAD();
  pointsToWebArrayArray_.clear();
  pointsToPlotArrayCompany_.clear();
  pointsToPlotArrayMe_.clear();
  pointsToPlotFillArrayCompany_.clear();
  pointsToPlotFillArrayMe_.clear();

  const double width = bounds().width();
  centerX_ = width / 2;
  centerY_ = bounds().height() / 2;
  const double radius = (width - 20) / 2;
  const size_t n = chartData_.size();
  // Leaves all lists empty, which draw takes as nothing to plot, and keeps the divisions and the
  // modulo by n below from meeting zero.
  if (n == 0) return;

  std::vector<double> angles;
  // Starts at 270 degrees, which is straight up because y grows downwards, and goes clockwise in
  // equal steps: nine records lie 40 degrees apart.
  for (size_t i = 0; i < n; ++i)
    angles.push_back(3 * kPi / 2 +
                     2 * kPi * static_cast<double>(static_cast<float>(i) / static_cast<float>(n)));

  for (int ring = 1; ring <= kDrawnRings; ++ring)
    pointsToWebArrayArray_.push_back(getWebPointWithLength(radius * ring / kDrawnRings, angles));
  pointsToWebArrayArray_.push_back(getWebPointWithLength(radius + kOuterRingGap, angles));

  // Each rate is scaled to the radius: 85.23 at radius 102 lies 86.9 points from the centre. Null
  // records and missing rates fall on the centre, so both lists keep one point per axis.
  for (size_t i = 0; i < n; ++i) {
    const auto& record = chartData_[i];
    const double me = record ? percent(record->myRate) : 0;
    const double company = record ? percent(record->compRate) : 0;
    pointsToPlotArrayMe_.push_back(getWebPointWithLength(radius * me / 100, {angles[i]}).front());
    pointsToPlotArrayCompany_.push_back(
        getWebPointWithLength(radius * company / 100, {angles[i]}).front());
  }
  const ui::Point centre{centerX_, centerY_};
  for (size_t i = 0; i < n; ++i) {
    // Wraps round so that the last axis shares a triangle with the first: with nine axes, 8 pairs
    // with 0.
    const size_t next = (i + 1) % n;
    pointsToPlotFillArrayMe_.push_back(
        {pointsToPlotArrayMe_[i], pointsToPlotArrayMe_[next], centre});
    pointsToPlotFillArrayCompany_.push_back(
        {pointsToPlotArrayCompany_[i], pointsToPlotArrayCompany_[next], centre});
  }
}

PLPersonnalDataTCSSRadarChartView::Points PLPersonnalDataTCSSRadarChartView::getWebPointWithLength(
    double length, const std::vector<double>& angleArray) const {
  Points points;
  points.reserve(angleArray.size());
  for (double angle : angleArray)
    points.push_back({centerX_ + length * std::cos(angle), centerY_ + length * std::sin(angle)});
  return points;
}

void PLPersonnalDataTCSSRadarChartView::addCircleWithPoints(ui::GraphicsContext& ctx,
                                                            ui::Point point, double r,
                                                            bool isGray) const {
  // The oval has diameter r and is stroked with width r, so the stroke reaches from the centre out
  // to r and leaves no hole. It changes the context's stroke colour and line width, which callers
  // must set again afterwards.
  ctx.setStrokeColor(isGray ? ui::Color(0.92, 0.92, 0.92, 1) : ui::Color(0, 0.744, 0.58, 1));
  ctx.setLineWidth(r);
  ctx.strokePath(ui::BezierPath::oval(ui::Rect(point.x - r / 2, point.y - r / 2, r, r)));
}

void PLPersonnalDataTCSSRadarChartView::draw(ui::GraphicsContext& ctx, const ui::Rect& rect) const {
  ctx.clearRect(rect);
  ctx.setFillColor(PLColorFromHex("#FFFFFF"));
  ctx.fillRect(rect);
  if (pointsToWebArrayArray_.empty()) return;

  // Rings, then the dots of the outer ring and the spokes to them.
  const ui::Color web = PLColorFromHex("#e6e6e6");
  ctx.setStrokeColor(web);
  ctx.setLineWidth(0.5);
  for (int ring = 0; ring < kDrawnRings && ring < static_cast<int>(pointsToWebArrayArray_.size());
       ++ring)
    ctx.strokePath(closedPolygon(pointsToWebArrayArray_[static_cast<size_t>(ring)]));
  // The last list is the sixth ring, which the loop above leaves out: it only gives the ends of
  // the spokes.
  const Points& outer = pointsToWebArrayArray_.back();
  for (const auto& p : outer) addCircleWithPoints(ctx, p, 1.5, true);
  // Set again because the dots above changed both.
  ctx.setStrokeColor(web);
  ctx.setLineWidth(1);
  const ui::Point centre{centerX_, centerY_};
  for (const auto& p : outer) {
    ui::BezierPath spoke;
    spoke.moveTo(centre);
    spoke.lineTo(p);
    ctx.strokePath(spoke);
  }

  // The company's area, outline and points, then the engineer's over them.
  ctx.setFillColor(PLRGBColor(238, 238, 238, 0.8));
  for (const auto& triangle : pointsToPlotFillArrayCompany_) ctx.fillPath(closedPolygon(triangle));
  ctx.setStrokeColor(web);
  ctx.setLineWidth(2);
  ctx.strokePath(closedPolygon(pointsToPlotArrayCompany_));
  for (const auto& p : pointsToPlotArrayCompany_) addCircleWithPoints(ctx, p, 2.5, true);

  ctx.setFillColor(PLRGBColor(0, 186, 145, 0.7));
  for (const auto& triangle : pointsToPlotFillArrayMe_) ctx.fillPath(closedPolygon(triangle));
  ctx.setStrokeColor(PLColorFromHex("#00ba91"));
  ctx.setLineWidth(2);
  ctx.strokePath(closedPolygon(pointsToPlotArrayMe_));
  for (const auto& p : pointsToPlotArrayMe_) addCircleWithPoints(ctx, p, 2.5, false);
}
