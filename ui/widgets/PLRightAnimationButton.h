#pragma once
// The check mark of multiple-choice rows: the selected state switches the check image, and
// showAnimation sweeps a short green bar across it when a row becomes checked. Main thread only.
#include <memory>

#include "platform/ui/Button.h"

class PLRightAnimationButton : public ui::Button {
 public:
  static constexpr double kFlashDuration = 0.25;
  static constexpr double kFlashDistance = 16;

  // Interface files make the button with the default constructor: both set it up alike, with the
  // check images, the clipping box and the bar.
  PLRightAnimationButton();
  explicit PLRightAnimationButton(const ui::Rect& frame);

  // The green bar, clear until the flash shows it.
  ui::View& animationViewPosition() const { return *animationViewPosition_; }
  // Shows the bar and slides it 16 points right over 0.25 s, then hides it and puts it back.
  void showAnimation();

 private:
  void addAnimatonView();

  std::shared_ptr<ui::View> container_;
  std::shared_ptr<ui::View> animationViewPosition_;
};
