#pragma once
// The value bubble over a marked bar: white text in an orange capsule with a small arrow at the
// middle of its bottom edge, as wide as its text plus 9 points on each side. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLPocketZChartTipView final : public ui::View {
 public:
  PLPocketZChartTipView() : PLPocketZChartTipView(ui::Rect()) {}
  explicit PLPocketZChartTipView(const ui::Rect& frame);

  std::string tipText() const;
  void setTipText(const std::string& text);
  // Corner radius of the capsule; used at the next layout pass.
  std::int64_t cornerShapeRadiu() const { return cornerShapeRadiu_; }
  void setCornerShapeRadiu(std::int64_t radius);

  ui::Label& contentLab() const { return *contentLab_; }
  const std::shared_ptr<ui::GradientLayer>& bgGradientLayer() const { return bgGradientLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& bgMaskLayer() const { return bgMaskLayer_; }

  ui::Size intrinsicContentSize() const override;
  void layoutSubviews() override;

 private:
  std::int64_t cornerShapeRadiu_ = 12;
  std::shared_ptr<ui::Label> contentLab_;
  std::shared_ptr<ui::GradientLayer> bgGradientLayer_;
  std::shared_ptr<ui::ShapeLayer> bgMaskLayer_;
};
