#pragma once
// The satisfaction radar: one axis per chart record, the first straight up and the others
// clockwise, five rings at a fifth of the radius each and a sixth, undrawn one just outside for the
// spoke ends; the company's polygon in light grey under the engineer's in green, each value in
// percent of the radius. The points are computed by strokeChart and drawn whenever the view draws;
// before any data it draws only its white background. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/View.h"
#include "workbench/PLPersonnalTCSSRadarChartDataModel.h"

class PLPersonnalDataTCSSRadarChartView final : public ui::View {
 public:
  using Points = std::vector<ui::Point>;

  PLPersonnalDataTCSSRadarChartView() = default;
  explicit PLPersonnalDataTCSSRadarChartView(const ui::Rect& frame) : ui::View(frame) {}

  const std::vector<std::shared_ptr<PLPersonnalTCSSRadarChartDataModel>>& chartData() const {
    return chartData_;
  }
  void setChartData(std::vector<std::shared_ptr<PLPersonnalTCSSRadarChartDataModel>> data) {
    chartData_ = std::move(data);
  }
  double centerX() const { return centerX_; }
  double centerY() const { return centerY_; }
  // The six rings (innermost first), one point per axis each.
  const std::vector<Points>& pointsToWebArrayArray() const { return pointsToWebArrayArray_; }
  const Points& pointsToPlotArrayCompany() const { return pointsToPlotArrayCompany_; }
  const Points& pointsToPlotArrayMe() const { return pointsToPlotArrayMe_; }
  // One triangle per axis: its point, the next axis's point and the centre.
  const std::vector<Points>& pointsToPlotFillArrayCompany() const {
    return pointsToPlotFillArrayCompany_;
  }
  const std::vector<Points>& pointsToPlotFillArrayMe() const { return pointsToPlotFillArrayMe_; }

  // Computes the points from the chart records and the current size, and asks for a redraw.
  void strokeChart();
  void calculateChartPoints();
  // One point per angle, at that distance from the centre.
  Points getWebPointWithLength(double length, const std::vector<double>& angleArray) const;
  // A solid dot of diameter 2r at the point, grey or green.
  void addCircleWithPoints(ui::GraphicsContext& ctx, ui::Point point, double r, bool isGray) const;

  void draw(ui::GraphicsContext& ctx, const ui::Rect& rect) const override;

 private:
  std::vector<std::shared_ptr<PLPersonnalTCSSRadarChartDataModel>> chartData_;
  double centerX_ = 0;
  double centerY_ = 0;
  std::vector<Points> pointsToWebArrayArray_;
  Points pointsToPlotArrayCompany_;
  Points pointsToPlotArrayMe_;
  std::vector<Points> pointsToPlotFillArrayCompany_;
  std::vector<Points> pointsToPlotFillArrayMe_;
};
