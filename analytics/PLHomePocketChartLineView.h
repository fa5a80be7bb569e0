#pragma once
// One bar of the dashboards' bar charts: a green column, lighter at the top, whose top is a half
// circle as wide as the bar. Main thread only.
#include <memory>

#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLHomePocketChartLineView final : public ui::View {
 public:
  PLHomePocketChartLineView() : PLHomePocketChartLineView(ui::Rect()) {}
  explicit PLHomePocketChartLineView(const ui::Rect& frame);

  const std::shared_ptr<ui::GradientLayer>& bgColorLayer() const { return bgColorLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& maskLayer() const { return maskLayer_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::GradientLayer> bgColorLayer_;
  std::shared_ptr<ui::ShapeLayer> maskLayer_;
};
