#pragma once
// The drawing surface of the image editor: an image view on which one finger draws strokes, each
// a shape layer keeping the colour and width it began with. Touches of two or more fingers draw
// nothing and go on to the superview. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layer.h"

class PLImageDrawer : public ui::ImageView {
 public:
  PLImageDrawer();
  explicit PLImageDrawer(const ui::Rect& frame);

  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  ui::Color lineColor() const { return lineColor_; }
  void setLineColor(ui::Color color) { lineColor_ = color; }
  // The stroke layers, oldest first.
  const std::vector<std::shared_ptr<ui::ShapeLayer>>& lines() const { return lines_; }
  void clearScreen();

  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
  void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
  void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;

 private:
  double lineWidth_ = 2.0;
  ui::Color lineColor_ = ui::Color::black();
  std::vector<std::shared_ptr<ui::ShapeLayer>> lines_;
  ui::BezierPath path_;
  std::shared_ptr<ui::ShapeLayer> slayer_;
};
