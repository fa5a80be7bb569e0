/*
 * Holds the stateless drawing helpers of the charts; each works only on its arguments. Grid lines,
 * captions and value texts are returned for the caller to add, while the callout and the marker
 * are put into the chart here. A value text must already be a sublayer of the chart when it is
 * turned into a callout, since the gradient is inserted relative to it.
 */
#include "workbench/report_forms/PLReportChartParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace PLReportChartParts {

std::shared_ptr<ui::ShapeLayer> gridLine(double y, double width) {
  auto line = ui::ShapeLayer::make();
  line->lineDashPattern = {1, 3};
  line->strokeColor = PLColorFromRGBA(230, 230, 230, 1);
  line->fillColor = ui::Color::clear();
  line->lineWidth = 0.5;
  line->setAnchorPoint({0, 0});
  ui::BezierPath path;
  path.moveTo({0, y});
  path.lineTo({width, y});
  line->path = path;
  return line;
}

std::shared_ptr<ui::Label> caption(const std::string& text, const ui::Rect& slot, long tag) {
  auto label = std::make_shared<ui::Label>(slot);
  label->setText(text);
  label->setTag(tag);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFont(PLRegularFont(12));
  label->sizeToFit();
  return label;
}

float scaleMaximum(const std::vector<float>& values) {
  // max_element returns the end of an empty list, which must not be dereferenced.
  if (values.empty()) return 100;
  const float largest = *std::max_element(values.begin(), values.end());
  return largest == 0 ? 100.0f : largest;
}

std::shared_ptr<ui::TextLayer> valueText(float value, double x, double y, ui::Color color) {
  auto text = ui::TextLayer::make();
  text->font = PLRegularFont(12);
  // Text layers rasterise at scale 1 by default, which looks blurred on denser screens.
  text->setContentsScale(ui::Screen::main().scale());
  text->alignmentMode = ui::TextAlignment::Center;
  text->foregroundColor = color;
  text->string = os::format("%g", static_cast<double>(value));
  // Text 12 wide gives the minimum of 40, text 35 wide gives 55.
  const double width = std::max(PLString::textWidthWithFont(text->string, text->font) + 20, 40.0);
  text->setBounds(ui::Rect(0, 0, width, 16));
  text->setPosition({x, y - 10});
  return text;
}

void makeCallout(ui::Layer& chart, ui::TextLayer& text, double x, double y, ui::Color start,
                 ui::Color end) {
  const double width = text.bounds().width();
  text.setBounds(ui::Rect(0, 0, width, 28));
  text.setPosition({x, y - 25});
  text.foregroundColor = ui::Color::whiteColor();

  auto gradient = ui::GradientLayer::make();
  gradient->setBounds(text.bounds());
  // The gradient spans y - 42 to y - 14, so the pointer's tip ends 4 above the 20-high ring marker
  // centred at y.
  gradient->setPosition({x, y - 25 - 3});
  gradient->colors = {start, end};
  gradient->startPoint = {0, 0};
  gradient->endPoint = {1, 0};
  auto outline = ui::ShapeLayer::make();
  outline->fillColor = ui::Color::whiteColor();
  outline->path = calloutPath(text.bounds().size);
  // The outline starts at (0, 0) and has the size of the gradient's bounds, so the mask fits
  // without an offset.
  gradient->setMask(outline);
  chart.insertSublayerBelow(gradient, &text);
}

// The last 6 of the height belong to the pointer: in a box 60 x 28 the body ends at 22 and the
// pointer runs from (38, 22) through (30, 28) to (22, 22). The width should be at least 40, the
// minimum of a value text, where the straight bottom edge from 28 to 12 is exactly as wide as the
// pointer. The last arc ends at the starting point.
ui::BezierPath calloutPath(ui::Size size) {
  const double w = size.width;
  const double h = size.height;
  constexpr double r = 12;
  constexpr double pi = std::numbers::pi;
  ui::BezierPath path;
  path.moveTo({r, 0});
  path.lineTo({w - r, 0});
  path.addArc({w - r, r}, r, -pi / 2, 0, true);
  path.lineTo({w, h - 18});
  path.addArc({w - r, h - 18}, r, 0, pi / 2, true);
  path.lineTo({w / 2 + 8, h - 6});
  path.lineTo({w / 2, h});
  path.lineTo({w / 2 - 8, h - 6});
  path.lineTo({r, h - 6});
  path.addArc({r, h - 18}, r, pi / 2, pi, true);
  path.lineTo({0, r});
  path.addArc({r, r}, r, pi, 3 * pi / 2, true);
  return path;
}

std::shared_ptr<PLPointCircularView> addMarker(ui::View& chart, double x, double y) {
  auto marker = std::make_shared<PLPointCircularView>(ui::Rect(0, 0, 20, 20));
  marker->setCenter({x, y});
  chart.addSubview(marker);
  return marker;
}

void removeTextsAndGradients(ui::Layer& layer) {
  // The list is copied, since removal changes the layer's own. Only direct sublayers are tested;
  // grid lines, dots and other plain or shape layers stay.
  const auto sublayers = layer.sublayers();
  for (const auto& sublayer : sublayers)
    if (std::dynamic_pointer_cast<ui::TextLayer>(sublayer) ||
        std::dynamic_pointer_cast<ui::GradientLayer>(sublayer))
      sublayer->removeFromSuperlayer();
}

}  // namespace PLReportChartParts
