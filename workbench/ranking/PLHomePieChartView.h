#pragma once
// A single progress ring: a grey track and, over it, a top-to-bottom colour gradient masked by an
// arc that starts at six o'clock and runs clockwise over the filled fraction. Drawn when laid
// out; every draw replays the filling animation. Main thread only.
#include <memory>

#include "platform/ui/Animation.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLHomePieChartView : public ui::View {
 public:
  // `percentage` runs from 0 to 100.
  PLHomePieChartView(const ui::Rect& frame, double percentage);

  ui::Color startStrokeColor() const { return startStrokeColor_; }
  void setStartStrokeColor(ui::Color color);
  ui::Color endStrokeColor() const { return endStrokeColor_; }
  void setEndStrokeColor(ui::Color color);
  // The filled fraction, 0 to 1.
  double greenRatio() const { return greenRatio_; }
  // Takes a percentage; zero or below fills nothing. Redraws the arc (without animation) once it
  // exists.
  void setGreenRatio(double percentage);
  // Plays the filling animation again.
  void showAnimation();

  const std::shared_ptr<ui::ShapeLayer>& chartPieGreen() const { return chartPieGreen_; }
  const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& trackLayer() const { return trackLayer_; }
  const std::shared_ptr<ui::BasicAnimation>& animation() const { return animation_; }
  double lineWidth() const { return lineWidth_; }
  double minRadius() const { return minRadius_; }

  void layoutSubviews() override;

 private:
  void drawChart();
  ui::BezierPath filledArc() const;

  ui::Color startStrokeColor_;
  ui::Color endStrokeColor_;
  double greenRatio_ = 0;
  std::shared_ptr<ui::ShapeLayer> chartPieGreen_;
  std::shared_ptr<ui::GradientLayer> gradientLayer_;
  std::shared_ptr<ui::BasicAnimation> animation_;
  double lineWidth_ = 6;
  double minRadius_ = 22;
  std::shared_ptr<ui::ShapeLayer> trackLayer_;
  bool needsChartDraw_ = true;
};
