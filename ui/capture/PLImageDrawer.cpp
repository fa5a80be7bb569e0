/*
 * Turns one-finger touches into strokes. Touch-down starts a path and a shape layer, moves
 * lengthen both, and clearing removes the layers; path_ and slayer_ carry the current stroke from
 * one handler to the next.
 */
#include "ui/capture/PLImageDrawer.h"

#include "platform/os/MainQueue.h"

PLImageDrawer::PLImageDrawer() {
  setUserInteractionEnabled(true);
}

PLImageDrawer::PLImageDrawer(const ui::Rect& frame) : ui::ImageView(frame) {
  setUserInteractionEnabled(true);
  setClipsToBounds(true);
}

void PLImageDrawer::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
  OS_ASSERT_MAIN_THREAD();
  if (event.allTouches.size() != 1 || touches.empty()) return;
  path_ = ui::BezierPath();
  path_.lineWidth = lineWidth_;
  path_.lineCapStyle = ui::LineCap::Round;
  path_.lineJoinStyle = ui::LineJoin::Round;
  path_.moveTo(touches.front()->locationIn(this));
  slayer_ = ui::ShapeLayer::make();
  slayer_->setBackgroundColor(ui::Color::clear());
  slayer_->fillColor = ui::Color::clear();
  slayer_->lineCap = ui::LineCap::Round;
  slayer_->lineJoin = ui::LineJoin::Round;
  // Colour and width are copied into the layer here, so a later change of either shows from the
  // next stroke on.
  slayer_->strokeColor = lineColor_;
  slayer_->lineWidth = path_.lineWidth;
  slayer_->path = path_;
  layer().addSublayer(slayer_);
  lines_.push_back(slayer_);
}

void PLImageDrawer::touchesMoved(const ui::Touches& touches, const ui::Event& event) {
  OS_ASSERT_MAIN_THREAD();
  if (event.allTouches.size() >= 2) {
    if (superview()) superview()->touchesMoved(touches, event);
    return;
  }
  if (event.allTouches.size() != 1 || touches.empty() || !slayer_) return;
  path_.lineTo(touches.front()->locationIn(this));
  // The path is assigned again after each new point, so that the layer gets the longer one.
  slayer_->path = path_;
}

void PLImageDrawer::touchesEnded(const ui::Touches& touches, const ui::Event& event) {
  OS_ASSERT_MAIN_THREAD();
  if (event.allTouches.size() > 1 && superview()) superview()->touchesEnded(touches, event);
}

void PLImageDrawer::clearScreen() {
  OS_ASSERT_MAIN_THREAD();
  if (lines_.empty()) return;
  for (auto& line : lines_) line->removeFromSuperlayer();
  lines_.clear();
  // Without this reset, a finger still down would go on lengthening a layer that is no longer
  // shown.
  slayer_.reset();
}
