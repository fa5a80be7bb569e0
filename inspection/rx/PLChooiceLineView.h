#pragma once
// A row of the problem form: a title at the left, the chosen value right-aligned after it and an
// arrow at the right, over a thin separator. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLChooiceLineView final : public ui::View {
 public:
  explicit PLChooiceLineView(const ui::Rect& frame = ui::Rect());

  ui::Label& leftLable() const { return *leftLable_; }
  ui::Label& rightLable() const { return *rightLable_; }
  ui::ImageView& nextImgView() const { return *nextImgView_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> leftLable_;
  std::shared_ptr<ui::Label> rightLable_;
  std::shared_ptr<ui::ImageView> nextImgView_;
  std::shared_ptr<ui::View> line_;
};
