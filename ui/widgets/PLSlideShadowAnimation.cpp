#include "ui/widgets/PLSlideShadowAnimation.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Layer.h"

PLSlideShadowAnimation::PLSlideShadowAnimation() {
  commonInit();
}

void PLSlideShadowAnimation::commonInit() {
  shadowBackgroundColor_ = ui::Color(1, 1, 1, 0.3);
  shadowForegroundColor_ = ui::Color::whiteColor();
  shadowWidth_ = 20;
  repeatCount_ = ui::kRepeatForever;
  duration_ = 2.0;
}

void PLSlideShadowAnimation::start() {
  OS_ASSERT_MAIN_THREAD();
  stop();
  auto view = animatedView_.lock();
  if (!view || view->bounds().width() <= 0) return;
  auto gradient = ui::GradientLayer::make();
  gradient->setFrame(view->bounds());
  double a = shadowWidth_ / view->bounds().width();
  gradient->colors = {shadowBackgroundColor_, shadowForegroundColor_, shadowBackgroundColor_};
  gradient->locations = {0, a / 2, a};
  gradient->startPoint = {-2 * a, 0.5};
  gradient->endPoint = {1 + a, 0.5};
  view->layer().setMask(gradient);

  auto animation = ui::BasicAnimation::make("locations");
  animation->fromValue = std::vector<double>{0, a / 2, a};
  animation->toValue = std::vector<double>{1 - a, 1 - a / 2, 1};
  animation->repeatCount = repeatCount_;
  animation->duration = duration_;
  animation->removedOnCompletion = false;
  animation->fillMode = "forwards";
  std::weak_ptr<PLSlideShadowAnimation> weak =
      std::static_pointer_cast<PLSlideShadowAnimation>(weak_from_this().lock());
  ui::Animation* raw = animation.get();
  animation->didStop = [weak, raw](bool finished) {
    if (auto self = weak.lock()) self->animationDidStop(*raw, finished);
  };
  currentAnimation_ = animation;
  gradient->addAnimation(animation, kAnimationKey);
}

void PLSlideShadowAnimation::stop() {
  OS_ASSERT_MAIN_THREAD();
  // Forgotten first: removing the animation reports its stop, which must not stop again.
  currentAnimation_.reset();
  auto view = animatedView_.lock();
  if (!view) return;
  if (auto mask = view->layer().mask()) {
    mask->removeAnimation(kAnimationKey);
    view->layer().setMask(nullptr);
  }
}

void PLSlideShadowAnimation::animationDidStop(const ui::Animation& animation, bool) {
  if (currentAnimation_.get() == &animation) stop();
}
