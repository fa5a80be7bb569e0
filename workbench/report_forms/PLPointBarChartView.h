#pragma once
// A horizontal progress bar: a light grey track with rounded ends and a left-to-right gradient
// filling the given fraction of its width at once (no animation). Main thread only.
#include <memory>

#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLPointBarChartView : public ui::View {
 public:
  explicit PLPointBarChartView(const ui::Rect& frame = ui::Rect());

  double progressCurrent() const { return progressCurrent_; }
  // Fills the fraction of the width, clamped to 0...1; a fraction that is not a number (0 / 0)
  // shows an empty bar.
  void setProgressCurrent(double fraction);
  ui::Color startColor() const { return startColor_; }
  void setStartColor(ui::Color color);
  ui::Color endColor() const { return endColor_; }
  void setEndColor(ui::Color color);
  ui::GradientLayer& barChartLayer() const { return *barChartLayer_; }

 private:
  double progressCurrent_ = 0;
  ui::Color startColor_;
  ui::Color endColor_;
  std::shared_ptr<ui::GradientLayer> barChartLayer_;
};
