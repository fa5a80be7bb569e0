/*
 * Draws a shutter button inside a progress ring: a translucent round button with an icon on top,
 * which setState swaps between the shot and recording forms. A tap goes from the inner button
 * through shotPressed to clickBlock and leaves the state alone, so the icon changes when setState
 * is called. Positions are plain frames, worked out when an icon is added and again on layout.
 */
#include "online_check/camera/PLCameraButton.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kRecordingIconRadius = 4;
constexpr double kShotBtnAlpha = 0.5;
}  // namespace

PLCameraButton::PLCameraButton(const ui::Rect& frame) : PLCircleProgressView(frame) {
  setupSubviews();
}

void PLCameraButton::setupSubviews() {
  setProgressColor(PLColorFromHex(std::string(PLWhiteHex)));
  setOpaque(false);
  // The getter creates the view, so it has to run before the member is dereferenced on the next
  // line. The icon is added after the button and so lies above it.
  addSubview(shotBtn());
  centre(*shotBtn_, shotBtnWidth_);
  addSubview(shotIcon());
  centre(*shotIcon_, shotIconWidth_);
}

const std::shared_ptr<ui::Button>& PLCameraButton::shotBtn() {
  if (!shotBtn_) {
    shotBtn_ = ui::Button::make(ui::ButtonType::Custom);
    shotBtn_->setBackgroundColor(ui::Color::whiteColor().withAlpha(kShotBtnAlpha));
    // Half the width as radius makes the square button a circle.
    shotBtn_->layer().setCornerRadius(shotBtnWidth_ * 0.5);
    shotBtn_->setClipsToBounds(true);
    // The button is a subview of this view, so it never outlives it.
    shotBtn_->addAction([this](ui::Control&) { shotPressed(); }, ui::TouchUpInside);
  }
  return shotBtn_;
}

const std::shared_ptr<ui::View>& PLCameraButton::shotIcon() {
  if (!shotIcon_) {
    shotIcon_ = std::make_shared<ui::View>();
    // The icon covers the middle of the button; if it took touches, taps there would not reach the
    // button.
    shotIcon_->setUserInteractionEnabled(false);
    shotIcon_->setBackgroundColor(ui::Color::whiteColor());
    shotIcon_->layer().setCornerRadius(shotIconWidth_ * 0.5);
    shotIcon_->setClipsToBounds(true);
  }
  return shotIcon_;
}

const std::shared_ptr<ui::View>& PLCameraButton::recordingIcon() {
  if (!recordingIcon_) {
    recordingIcon_ = std::make_shared<ui::View>();
    recordingIcon_->setUserInteractionEnabled(false);
    recordingIcon_->setBackgroundColor(ui::Color::whiteColor());
    recordingIcon_->layer().setCornerRadius(kRecordingIconRadius);
    recordingIcon_->setClipsToBounds(true);
  }
  return recordingIcon_;
}

void PLCameraButton::setState(std::optional<CameraState> state) {
  OS_ASSERT_MAIN_THREAD();
  state_ = state;
  // An empty state is not equal to recording, so it shows the shot icon just as the initial state
  // does.
  if (state == CameraState::recording) {
    shotIcon()->removeFromSuperview();
    // The check makes setting the same state twice harmless, and the getter call ensures that the
    // icon exists before it is added.
    if (!recordingIcon()->superview()) {
      addSubview(recordingIcon_);
      centre(*recordingIcon_, recordingIconWidth_);
    }
  } else {
    recordingIcon()->removeFromSuperview();
    if (!shotIcon()->superview()) {
      addSubview(shotIcon_);
      centre(*shotIcon_, shotIconWidth_);
    }
  }
}

void PLCameraButton::shotPressed() {
  // The block gets an empty value, not the current state.
  if (clickBlock) clickBlock(std::nullopt);
}

void PLCameraButton::layoutSubviews() {
  PLCircleProgressView::layoutSubviews();
  if (shotBtn_) {
    // The inner button's edges are the camera button's.
    shotBtn_->setFrame({0, 0, shotBtnWidth_, shotBtnWidth_});
  }
  // An icon that is not in the view is left out; setState places it when it adds it.
  if (shotIcon_ && shotIcon_->superview()) centre(*shotIcon_, shotIconWidth_);
  if (recordingIcon_ && recordingIcon_->superview()) centre(*recordingIcon_, recordingIconWidth_);
}

void PLCameraButton::centre(ui::View& icon, double side) {
  // The middle comes from the inner button's width, not from this view's bounds. With a width of
  // 60 and a side of 20, mid is 30 and the icon starts at 20, 20.
  const double mid = shotBtnWidth_ / 2;
  icon.setFrame({mid - side / 2, mid - side / 2, side, side});
}
