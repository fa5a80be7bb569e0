/*
 * Draws a text bubble by masking a gradient layer with a path. The text determines the intrinsic
 * width, and each layout pass rebuilds the mask from the current bounds and corner radius. The
 * setters therefore only store their value and request layout.
 */
#include "analytics/PLPocketZChartTipView.h"

#include <numbers>

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kArrowHeight = 5;
constexpr double kArrowHalfWidth = 6;
constexpr double kTextSideInset = 9;
constexpr double kTipHeight = 29;

}  // namespace

PLPocketZChartTipView::PLPocketZChartTipView(const ui::Rect& frame) : ui::View(frame) {
  bgGradientLayer_ = ui::GradientLayer::make();
  bgGradientLayer_->setFrame(bounds());
  // The gradient runs from left to right; start and end points are in unit coordinates.
  bgGradientLayer_->colors = {PLColorFromHex("FFD273"), PLColorFromHex("FFB031")};
  bgGradientLayer_->startPoint = {0, 0};
  bgGradientLayer_->endPoint = {1, 0};
  bgMaskLayer_ = ui::ShapeLayer::make();
  bgMaskLayer_->fillColor = ui::Color::whiteColor();
  // The gradient shows only where the mask is filled, so the mask's path alone gives the bubble
  // its shape.
  bgGradientLayer_->setMask(bgMaskLayer_);
  layer().addSublayer(bgGradientLayer_);

  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setFont(PLFont(PLFontNameType::regular, 12));
  contentLab_->setTextColor(ui::Color::whiteColor());
  addSubview(contentLab_);
  contentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(4);
    make.left().equalTo(*this).offset(kTextSideInset);
    make.right().equalTo(*this).offset(-kTextSideInset);
    // The bottom inset of 8 includes the 5 points of the arrow, so the text keeps 3 points to the
    // capsule's edge.
    make.bottom().equalTo(*this).offset(-8);
  });
}

std::string PLPocketZChartTipView::tipText() const {
  return contentLab_->text();
}

void PLPocketZChartTipView::setTipText(const std::string& text) {
  contentLab_->setText(text);
  // The width follows the text, so the old size must be dropped: text 40 wide makes the bubble 58
  // wide.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void PLPocketZChartTipView::setCornerShapeRadiu(std::int64_t radius) {
  cornerShapeRadiu_ = radius;
  setNeedsLayout();
}

ui::Size PLPocketZChartTipView::intrinsicContentSize() const {
  return {contentLab_->intrinsicContentSize().width + 2 * kTextSideInset, kTipHeight};
}

void PLPocketZChartTipView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().width();
  const double h = bounds().height();
  const double r = static_cast<double>(cornerShapeRadiu_);
  const double body = h - kArrowHeight;
  bgGradientLayer_->setFrame(bounds());
  // The outline runs clockwise from the left edge, with y growing downwards. At height 29 the body
  // is 24 high, so the radius of 12 makes both ends half circles. At width 58 the arrow leaves the
  // body at x = 35, reaches its point at (29, 29) and returns at x = 23.
  ui::BezierPath outline;
  outline.moveTo({0, r});
  outline.addArc({r, r}, r, kPi, 3 * kPi / 2, true);
  outline.lineTo({w - r, 0});
  outline.addArc({w - r, r}, r, 3 * kPi / 2, 2 * kPi, true);
  outline.lineTo({w, body - r});
  outline.addArc({w - r, body - r}, r, 0, kPi / 2, true);
  outline.lineTo({w / 2 + kArrowHalfWidth, body});
  outline.lineTo({w / 2, h});
  outline.lineTo({w / 2 - kArrowHalfWidth, body});
  outline.lineTo({r, body});
  outline.addArc({r, body - r}, r, kPi / 2, kPi, true);
  outline.close();
  bgMaskLayer_->path = outline;
}
