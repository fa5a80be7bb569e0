#pragma once
// The explanation of the satisfaction column: a small dark bubble with an upward tab whose tip
// lies at the window y given as the frame's y, its right edge 9 points from the screen's. The
// view itself is transparent and covers the screen on the key window; the first touch anywhere
// removes it and reaches nothing below. Main thread only.
#include <memory>

#include "platform/ui/Layer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

class PLHomeOrderCenterWeChatAlertView final : public ui::View {
 public:
  // Only the frame's y is used: where the bubble's top (the tab's tip) lies in the window.
  explicit PLHomeOrderCenterWeChatAlertView(const ui::Rect& frame = ui::Rect());

  ui::ShapeLayer& bgShapeLayer() const { return *bgShapeLayer_; }
  double yPoint() const { return yPoint_; }
  ui::View& bgView() const { return *bgView_; }
  ui::TextField& contentTextFeild() const { return *contentTextFeild_; }

  // On top of the key window; nothing without one.
  void show();

  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::TextField> contentTextFeild_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::ShapeLayer> bgShapeLayer_;
  double yPoint_ = 0;
};
