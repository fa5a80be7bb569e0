#include "ui/widgets/PLRightAnimationButton.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLRightAnimationButton::PLRightAnimationButton() : PLRightAnimationButton(ui::Rect()) {}

PLRightAnimationButton::PLRightAnimationButton(const ui::Rect& frame)
    : ui::Button(ui::ButtonType::Custom) {
  setFrame(frame);
  addAnimatonView();
}

void PLRightAnimationButton::addAnimatonView() {
  setBackgroundImage(ui::Image::named("online_batchnotselect"), ui::StateNormal);
  setBackgroundImage(ui::Image::named("online_batchselect"), ui::StateSelected);
  setTintColor(PLColorFromHex(PLWhiteHex));

  container_ = std::make_shared<ui::View>();
  container_->setBackgroundColor(ui::Color::clear());
  container_->setClipsToBounds(true);
  container_->setUserInteractionEnabled(false);
  addSubview(container_);
  container_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*this);
    make.width().equalTo(*this).multipliedBy(0.7);
    make.height().equalTo(*this).multipliedBy(0.4);
  });

  animationViewPosition_ = std::make_shared<ui::View>();
  animationViewPosition_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  animationViewPosition_->setAlpha(0);
  container_->addSubview(animationViewPosition_);
  animationViewPosition_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*container_); });
}

void PLRightAnimationButton::showAnimation() {
  OS_ASSERT_MAIN_THREAD();
  animationViewPosition_->setAlpha(1);
  std::weak_ptr<ui::View> bar = animationViewPosition_;
  ui::View::animate(
      kFlashDuration,
      [bar] {
        if (auto b = bar.lock())
          b->setTransform(ui::AffineTransform::translation(kFlashDistance, 0));
      },
      [bar](bool) {
        if (auto b = bar.lock()) {
          b->setAlpha(0);
          b->setTransform(ui::AffineTransform());
        }
      });
}
