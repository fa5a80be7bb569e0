/*
 * Draws a bar chart from layers: grid lines and captions go in at construction, then
 * `setContentsYArrary` adds a gradient column and a value text per value. Column i takes its x
 * from the caption tagged i + 1, so set captions before values. Drawing only adds, so call
 * `layerItemsRemove` before setting values again.
 */
#include "workbench/report_forms/PLPinkLineView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "workbench/report_forms/PLReportChartParts.h"

namespace parts = PLReportChartParts;

// The height is kept from construction and every vertical position is worked out from it, so a
// later resize doesn't move the drawing.
PLPinkLineView::PLPinkLineView(const ui::Rect& frame, std::vector<std::string> captions)
    : ui::View(frame),
      normalStartColor(PLColorFromRGBA(26, 210, 169, 1)),
      normalEndColor(PLColorFromRGBA(0, 186, 145, 1)),
      maxStartColor(PLColorFromRGBA(255, 227, 134, 1)),
      maxEndColor(PLColorFromRGBA(255, 176, 49, 1)),
      createdHeight_(frame.height()),
      contentsXArrary_(std::move(captions)) {
  resetXItemsSubText();
  for (int k = 0; k < parts::kGridLines; ++k)
    layer().addSublayer(parts::gridLine(parts::gridLineY(createdHeight_, k), frame.width()));
}

void PLPinkLineView::setContentsXArrary(std::vector<std::string> captions) {
  OS_ASSERT_MAIN_THREAD();
  contentsXArrary_ = std::move(captions);
  resetXItemsSubText();
}

void PLPinkLineView::resetXItemsSubText() {
  // Walks a copy because removing a label changes the list of subviews.
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>(subviews()))
    if (std::dynamic_pointer_cast<ui::Label>(view)) view->removeFromSuperview();
  // With a spacing of 20 and a width of 10 a slot is 30: captions start at 5 and 35, and their
  // centres, 20 and 50, become the column positions.
  const double slot = lineSpacing + lineWidth;
  for (size_t k = 0; k < contentsXArrary_.size(); ++k)
    addSubview(parts::caption(
        contentsXArrary_[k],
        ui::Rect(0.25 * lineSpacing + static_cast<double>(k) * slot, createdHeight_ - 34, slot, 16),
        static_cast<long>(k) + 1));
}

void PLPinkLineView::setContentsYArrary(std::vector<float> values) {
  OS_ASSERT_MAIN_THREAD();
  contentsYArrary_ = std::move(values);
  viewItemsAddSubPinBarView();
}

void PLPinkLineView::viewItemsAddSubPinBarView() {
  const float maximum = parts::scaleMaximum(contentsYArrary_);
  // The floor of 100 keeps small values small and the divisor above zero: with a maximum of 40, a
  // value of 40 fills 0.4 of the plot height; with 250, the scale is 250.
  lineHeightMax = std::max<double>(maximum, 100.0);
  const double base = parts::baseline(createdHeight_);
  const ui::Color textColour = PLColorFromRGBA(0, 186, 145, 1);
  for (size_t i = 0; i < contentsYArrary_.size(); ++i) {
    const float value = contentsYArrary_[i];
    const ui::View* label = viewWithTag(static_cast<long>(i) + 1);
    const double x = label ? label->frame().center().x : 0;
    // A negative value gets a column of no height, while its text is still given the real value.
    const double c = parts::kPlotHeight * std::max<double>(value, 0) / lineHeightMax;
    const double y = base - c;

    auto column = ui::GradientLayer::make();
    // Anchored at the bottom centre, the column stands on the baseline and grows upwards.
    column->setAnchorPoint({0.5, 1});
    column->setBounds(ui::Rect(0, 0, lineWidth, c));
    column->setPosition({x, base});
    column->colors = {normalStartColor, normalEndColor};
    auto shape = ui::ShapeLayer::make();
    shape->strokeColor = ui::Color::whiteColor();
    shape->fillColor = ui::Color::clear();
    shape->lineWidth = lineWidth;
    shape->lineCap = ui::LineCap::Round;
    shape->lineJoin = ui::LineJoin::Round;
    ui::BezierPath path;
    // The stroke stops half a width below the top so that its round end just reaches it: with
    // width 10 and height 60 it runs from y 60 to 5, and the rounding covers the last 5.
    path.moveTo({lineWidth / 2, c});
    path.lineTo({lineWidth / 2, lineWidth / 2});
    path.close();
    shape->path = path;
    column->setMask(shape);
    layer().addSublayer(column);
    columns_.push_back(column);

    auto text = parts::valueText(value, x, y, textColour);
    layer().addSublayer(text);
    // Compares with `maximum`, not the scale, so the highlight still appears when the floor of 100
    // applies.
    if (value == maximum) {
      parts::makeCallout(layer(), *text, x, y, maxStartColor, maxEndColor);
      column->colors = {PLColorFromRGBA(255, 227, 134, 1), PLColorFromRGBA(255, 176, 49, 1)};
      circluPoint_ = parts::addMarker(*this, x, y);
    }
  }
}

ui::BezierPath PLPinkLineView::getTextMaskPath(const ui::View& label) const {
  return parts::calloutPath(label.bounds().size);
}

ui::BezierPath PLPinkLineView::getTextMaskPath(const ui::Layer& label) const {
  return parts::calloutPath(label.bounds().size);
}

void PLPinkLineView::layerItemsRemove() {
  OS_ASSERT_MAIN_THREAD();
  parts::removeTextsAndGradients(layer());
  columns_.clear();
  // The marker is a subview, so it has to be removed separately from the layers.
  if (circluPoint_) circluPoint_->removeFromSuperview();
  circluPoint_.reset();
}

void PLPinkLineView::animaitonWithLayer(ui::Layer& target, double duration) {
  OS_ASSERT_MAIN_THREAD();
  auto stroke = ui::BasicAnimation::make("strokeEnd");
  stroke->fromValue = 0.0;
  stroke->toValue = 1.0;
  stroke->duration = duration;
  // Together with the fill mode this holds the end state once the animation is over. `strokeEnd`
  // belongs to shape layers, so the target should be one.
  stroke->removedOnCompletion = false;
  stroke->fillMode = "forwards";
  target.addAnimation(stroke, "");
}
