#pragma once
// What the point-line and column charts of the reports draw alike: the dashed grid, the caption
// labels, the scale maximum, the value texts and the gold callout over the highest value.
// Geometry for a chart of height h: baseline at h - 44, plot 150 high, six grid lines 30 apart,
// captions at h - 34. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TextLayer.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLPointCircularView.h"

namespace PLReportChartParts {

inline constexpr double kBaselineFromBottom = 44;
inline constexpr double kPlotHeight = 150;
inline constexpr double kGridStep = 30;
inline constexpr int kGridLines = 6;

inline double baseline(double h) {
  return h - kBaselineFromBottom;
}
inline double gridLineY(double h, int k) {
  return baseline(h) - kGridStep * k;
}

// A dashed #E6E6E6 line 0.5 wide from (0, y) to (width, y), anchored at its origin.
std::shared_ptr<ui::ShapeLayer> gridLine(double y, double width);
// A caption under the plot: tag, centred 12-point text, shrunk to its text (left edge kept).
std::shared_ptr<ui::Label> caption(const std::string& text, const ui::Rect& slot, long tag);
// The largest value, or 100 for no values or a largest value of 0.
float scaleMaximum(const std::vector<float>& values);
// The value as "%g" in a centred 12-point text layer max(text width + 20, 40) x 16, centred at
// (x, y - 10).
std::shared_ptr<ui::TextLayer> valueText(float value, double x, double y, ui::Color color);
// Turns a value text into the callout of the highest value: 28 high, centred at (x, y - 25),
// white, over a left-to-right gradient from `start` to `end` in the callout's outline, 3 points
// higher, inserted into `chart` just below the text.
void makeCallout(ui::Layer& chart, ui::TextLayer& text, double x, double y, ui::Color start,
                 ui::Color end);
// The callout outline for a box of that size: rounded corners of 12 and a pointer 16 wide and 6
// deep at the bottom centre.
ui::BezierPath calloutPath(ui::Size size);
// A 20 x 20 ring marker centred at (x, y), added to the chart.
std::shared_ptr<PLPointCircularView> addMarker(ui::View& chart, double x, double y);
// Takes out of the layer every text layer and gradient layer among its sublayers.
void removeTextsAndGradients(ui::Layer& layer);

}  // namespace PLReportChartParts
