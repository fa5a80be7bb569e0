#pragma once
// The shine: a bright band that sweeps across a view, left to right, through a gradient mask of
// the view's layer. Outside the band the view shows at the background colour's alpha. The view
// is held weakly: a view that goes away ends the shine. Make it with std::make_shared. Main
// thread only.
#include <memory>

#include "foundation/net/PLObject.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

class PLSlideShadowAnimation : public PLObject {
 public:
  static constexpr const char* kAnimationKey = "PLSlideShadowAnimation";

  PLSlideShadowAnimation();

  std::shared_ptr<ui::Animation> currentAnimation() const { return currentAnimation_; }
  std::shared_ptr<ui::View> animatedView() const { return animatedView_.lock(); }
  void setAnimatedView(const std::shared_ptr<ui::View>& view) { animatedView_ = view; }
  ui::Color shadowBackgroundColor() const { return shadowBackgroundColor_; }
  void setShadowBackgroundColor(ui::Color c) { shadowBackgroundColor_ = c; }
  ui::Color shadowForegroundColor() const { return shadowForegroundColor_; }
  void setShadowForegroundColor(ui::Color c) { shadowForegroundColor_ = c; }
  double shadowWidth() const { return shadowWidth_; }
  void setShadowWidth(double w) { shadowWidth_ = w; }
  double repeatCount() const { return repeatCount_; }
  void setRepeatCount(double n) { repeatCount_ = n; }
  double duration() const { return duration_; }
  void setDuration(double d) { duration_ = d; }

  // Starts the shine on the view (after stopping an earlier one); nothing without a view, or
  // on a view without width.
  void start();
  void stop();
  void animationDidStop(const ui::Animation& animation, bool finished);

 private:
  void commonInit();

  std::shared_ptr<ui::Animation> currentAnimation_;
  std::weak_ptr<ui::View> animatedView_;
  ui::Color shadowBackgroundColor_;
  ui::Color shadowForegroundColor_;
  double shadowWidth_ = 0;
  double repeatCount_ = 0;
  double duration_ = 0;
};
