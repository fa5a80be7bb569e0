#pragma once
// A ring that fills clockwise from the top as its progress goes from 0 to 1, over a full track
// ring. The progress reaches the drawn ring at once; the width and the colours take effect at
// the next layout, which draws both rings afresh. Main thread only.
#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLCircleProgressView : public ui::View {
 public:
  explicit PLCircleProgressView(const ui::Rect& frame = ui::Rect());

  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  double progress() const { return progress_; }
  // Stores it, moves the progress ring's end to it, then runs progressDidChange.
  void setProgress(double progress);
  ui::Color progressColor() const { return progressColor_; }
  void setProgressColor(ui::Color color) { progressColor_ = color; }
  ui::Color progressBackgroundColor() const { return progressBackgroundColor_; }
  void setProgressBackgroundColor(ui::Color color) { progressBackgroundColor_ = color; }

  const ui::ShapeLayer& shapeLayer() const { return *shapeLayer_; }
  const ui::ShapeLayer& trackLayer() const { return *trackLayer_; }

  virtual void setupLayers();
  virtual void progressDidChange() {}
  static double degreesToRadians(double degrees);

  void layoutSubviews() override;

 private:
  double lineWidth_ = 2;
  double progress_ = 0;
  ui::Color progressColor_;
  ui::Color progressBackgroundColor_ = ui::Color::clear();
  std::shared_ptr<ui::ShapeLayer> shapeLayer_ = ui::ShapeLayer::make();
  std::shared_ptr<ui::ShapeLayer> trackLayer_ = ui::ShapeLayer::make();
};
