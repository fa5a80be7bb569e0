#pragma once
// The two-step guide of the property file list over its first room: step 0 highlights the row's
// "客户画像" button over the left half with a hint picture and "下一步"; step 1 the "客户拜访"
// button over the right half with "我知道了", whose tap runs resultBlock. Clear background: the
// owner presents it over a mask. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

class PLPropertyFileGuideView : public ui::View {
 public:
  // `lookInfoButtonHeight`: the top of the highlighted button, in the guide's coordinates.
  static std::shared_ptr<PLPropertyFileGuideView> make(const ui::Rect& frame,
                                                       double lookInfoButtonHeight);
  PLPropertyFileGuideView(const ui::Rect& frame, double lookInfoButtonHeight);

  std::function<void()> resultBlock;

  ui::Button& guideButton() const { return *guideButton_; }
  ui::ImageView& guideImageView() const { return *guideImageView_; }
  ui::Button& nextButton() const { return *nextButton_; }
  double buttonHeight() const { return buttonHeight_; }
  std::int64_t step() const { return step_; }

  // "下一步" turns to step 1; "我知道了" runs resultBlock.
  void nextClick();
  void customerVisitUIStyle();

 private:
  void setupUI();

  std::shared_ptr<ui::Button> guideButton_;
  std::shared_ptr<ui::ImageView> guideImageView_;
  std::shared_ptr<ui::Button> nextButton_;
  double buttonHeight_ = 0;
  std::int64_t step_ = 0;
};
