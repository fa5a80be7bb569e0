/*
 * Draws the series by combining layers built once (grid, tinted area, polyline) with dots, texts
 * and callouts added for each value. The caption labels decide where points lie: a value's x is
 * read from the frame of the label at its position, so captions must be in place before values are
 * set. Setting the values runs the whole drawing pass, which builds the area and line paths
 * together and hands them to their layers at the end.
 */
#include "workbench/report_forms/PLPointLineChartView.h"

#include <algorithm>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLReportChartParts.h"

namespace parts = PLReportChartParts;

// The order of creation is the stacking order: the grid lies under the tinted area, the area under
// the polyline, and the dots and texts drawn later above them all.
PLPointLineChartView::PLPointLineChartView(const ui::Rect& frame, std::vector<std::string> captions)
    : ui::View(frame),
      createdHeight_(frame.height()),
      contentsXArrary_(std::move(captions)),
      lineColor_(PLColorFromRGBA(60, 161, 244, 1)),
      lineBottomBGColor_(ui::Color(81 / 255.0, 192 / 255.0, 239 / 255.0, 0.3)) {
  resetBottomPointText();
  const double h = createdHeight_;
  for (int k = 0; k < parts::kGridLines; ++k) {
    const double y = parts::gridLineY(h, k);
    auto line = parts::gridLine(y, frame.width());
    layer().addSublayer(line);
    rowLineLayer_.push_back(line);
    auto axis = std::make_shared<ui::Label>(ui::Rect(5, y, 20, 14));
    axis->setFont(PLRegularFont(12));
    axis->setTextColor(PLColorFromRGBA(200, 200, 200, 1));
    axis->setTag(100 + k);
    axis->setText(std::to_string(20 * k));
    addSubview(axis);
    axisCaptions_.push_back(axis);
  }
  bgLayer_ = ui::Layer::make();
  // With the anchor at the top left corner, a change of the bounds' width, as in the grow
  // animation, extends the area to the right instead of from its middle.
  bgLayer_->setAnchorPoint({0, 0});
  bgLayer_->setFrame(ui::Rect(0, 0, frame.width(), frame.height()));
  bgLayer_->setBackgroundColor(lineBottomBGColor_);
  layer().addSublayer(bgLayer_);
  lineLayer_ = ui::ShapeLayer::make();
  lineLayer_->strokeColor = lineColor_;
  // Without a clear fill the shape layer would also paint the region enclosed by the polyline.
  lineLayer_->fillColor = ui::Color::clear();
  lineLayer_->lineWidth = lineCharWidth;
  layer().addSublayer(lineLayer_);
  bgMaskLayer_ = ui::ShapeLayer::make();
  bgMaskLayer_->fillColor = lineBottomBGColor_;
  bgMaskLayer_->strokeColor = ui::Color::clear();
  // The mask cuts the tinted rectangle down to the area path, which the drawing pass supplies.
  bgLayer_->setMask(bgMaskLayer_);
}

// Points already drawn keep their x; the new labels count from the next drawing pass on.
void PLPointLineChartView::setContentsXArrary(std::vector<std::string> captions) {
  OS_ASSERT_MAIN_THREAD();
  for (auto& label : captions_) label->removeFromSuperview();
  captions_.clear();
  contentsXArrary_ = std::move(captions);
  resetBottomPointText();
}

void PLPointLineChartView::resetBottomPointText() {
  for (size_t k = 0; k < contentsXArrary_.size(); ++k) {
    // With a spacing of 74 the slots start at 18.5, 92.5, 166.5 and so on. The label then shrinks
    // to its text from that left edge, so its centre, and with it the point's x, depends on the
    // text's width: a first caption 30 wide puts its point at 33.5.
    const ui::Rect slot(0.25 * lineSpacing + static_cast<double>(k) * lineSpacing,
                        createdHeight_ - 34, lineSpacing, 16);
    auto label = parts::caption(contentsXArrary_[k], slot, static_cast<long>(k) + 1);
    addSubview(label);
    captions_.push_back(label);
  }
}

double PLPointLineChartView::pointX(size_t index) const {
  return index < captions_.size() ? captions_[index]->frame().center().x : 0;
}

void PLPointLineChartView::setYPointShowType(bool show) {
  OS_ASSERT_MAIN_THREAD();
  // The scale is chosen while drawing, so this must be set before the values to affect them.
  yPointShowType_ = show;
  for (auto& axis : axisCaptions_) axis->setHidden(!show);
}

void PLPointLineChartView::setLineColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  lineColor_ = color;
  lineLayer_->strokeColor = color;
}

void PLPointLineChartView::setContentsYArrary(std::vector<float> values) {
  OS_ASSERT_MAIN_THREAD();
  contentsYArrary_ = std::move(values);
  viewItemsAddSubPinBarView();
}

void PLPointLineChartView::viewItemsAddSubPinBarView() {
  const float maximum = parts::scaleMaximum(contentsYArrary_);
  // The scale is at least 100, so the division below never meets zero. Values 50 and 150 give a
  // scale of 150 and heights of 50 and 150; values 30 and 60 keep 100 and give 45 and 90. With the
  // scale fixed, a value over 100 rises past the top grid line.
  lineHeightMax = yPointShowType_ ? 100.0 : std::max<double>(maximum, 100.0);
  const double h = createdHeight_;
  const double base = parts::baseline(h);
  ui::BezierPath area;
  ui::BezierPath line;
  for (size_t i = 0; i < contentsYArrary_.size(); ++i) {
    const float value = contentsYArrary_[i];
    const double x = pointX(i);
    // Layer y grows downwards, so the height is subtracted from the baseline; a negative value is
    // drawn on the baseline.
    const double y = base - parts::kPlotHeight * std::max<double>(value, 0) / lineHeightMax;
    // The area starts on the baseline under the first point and returns to it under the last,
    // while the polyline holds the points alone. A single value gives an area without width, and
    // only its dot and text show.
    if (i == 0) {
      area.moveTo({x, base});
      area.lineTo({x, y});
      line.moveTo({x, y});
    } else {
      area.lineTo({x, y});
      line.lineTo({x, y});
    }
    if (i + 1 == contentsYArrary_.size()) {
      area.lineTo({x, base});
      area.close();
      // The tinted layer ends 5 past the last point, whatever the chart's width.
      bgLayer_->setFrame(ui::Rect(0, 0, x + 5, bounds().height()));
    }

    auto dot = ui::Layer::make();
    dot->setBounds(ui::Rect(0, 0, 9, 9));
    dot->setPosition({x, y});
    dot->setBackgroundColor(lineColor_);
    dot->setCornerRadius(4.5);
    dot->setBorderColor(ui::Color::whiteColor());
    dot->setBorderWidth(2);
    dot->setShadowColor(ui::Color(lineColor_.red(), lineColor_.green(), lineColor_.blue(), 0.3));
    dot->setShadowOffset({0, 2});
    dot->setShadowOpacity(1);
    layer().addSublayer(dot);

    auto text = parts::valueText(value, x, y, lineColor_);
    layer().addSublayer(text);
    // Exact comparison works because the maximum is a copy of one of the values. When the largest
    // value is 0 the maximum is 100 instead, which no value equals, so there is no callout or
    // marker.
    if (value == maximum) {
      parts::makeCallout(layer(), *text, x, y, PLColorFromRGBA(255, 227, 134, 1),
                         PLColorFromRGBA(255, 176, 49, 1));
      circluPoint_ = parts::addMarker(*this, x, y);
    }
  }
  // Without values the loop adds nothing, and these assignments clear both shapes.
  bgMaskLayer_->path = area;
  lineLayer_->path = line;
}

ui::BezierPath PLPointLineChartView::getTextMaskPath(const ui::View& label) const {
  return parts::calloutPath(label.bounds().size);
}

ui::BezierPath PLPointLineChartView::getTextMaskPath(const ui::Layer& label) const {
  return parts::calloutPath(label.bounds().size);
}

void PLPointLineChartView::layerItemsRemove() {
  OS_ASSERT_MAIN_THREAD();
  parts::removeTextsAndGradients(layer());
  // Iterates over a copy, because removing a view changes the list of subviews.
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>(subviews()))
    if (std::dynamic_pointer_cast<PLPointCircularView>(view)) view->removeFromSuperview();
  circluPoint_.reset();
  bgMaskLayer_->path = ui::BezierPath();
  lineLayer_->path = ui::BezierPath();
}

void PLPointLineChartView::animaitonWithLayer(ui::Layer& target, double duration) {
  OS_ASSERT_MAIN_THREAD();
  auto grow = ui::BasicAnimation::make("bounds.size.width");
  grow->fromValue = pointX(0);
  // The test for no captions keeps size() - 1 from wrapping around; pointX(0) then gives 0.
  grow->toValue = pointX(captions_.empty() ? 0 : captions_.size() - 1);
  auto stroke = ui::BasicAnimation::make("strokeEnd");
  stroke->fromValue = 0.0;
  stroke->toValue = 1.0;
  for (auto* animation : {grow.get(), stroke.get()}) {
    animation->duration = duration;
    // Both settings together keep the final state on display after the animation ends.
    animation->fillMode = "forwards";
    animation->removedOnCompletion = false;
  }
  bgLayer_->addAnimation(grow, "");
  target.addAnimation(stroke, "");
}

void PLPointLineChartView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  for (auto& line : rowLineLayer_) {
    if (!line->path) continue;
    const ui::Point end = line->path->currentPoint();
    // Lines only grow: one built 300 wide in a view now 375 wide gains the piece from 300 to 375,
    // and the next pass finds it long enough.
    if (end.x >= width) continue;
    line->path->moveTo(end);
    line->path->lineTo({width, end.y});
  }
}
