#pragma once
// The grab pool's countdown pill: a left-to-right green gradient, rounded to half its height, with
// a soft shadow 7 points below it, a clock icon and the countdown text. It is sized by its row's
// constraints; the gradient and its shadow follow its size on every layout. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLHomeOrderCenterTimeView final : public ui::View {
 public:
  explicit PLHomeOrderCenterTimeView(const ui::Rect& frame = ui::Rect());

  ui::Label& timeLab() const { return *timeLab_; }
  ui::GradientLayer& bgLayer() const { return *bgLayer_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> timeLab_;
  std::shared_ptr<ui::GradientLayer> bgLayer_;
};
