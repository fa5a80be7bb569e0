#pragma once
// The camera's round shutter: a half-transparent white button that takes the taps, with a white
// dot while not recording and a white square while recording, inside a white progress ring that
// the camera fills while a recording runs. Created in code only. Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "online_check/PLCircleProgressView.h"
#include "online_check/camera/CaptureType.h"
#include "platform/ui/Button.h"

class PLCameraButton : public PLCircleProgressView {
 public:
  explicit PLCameraButton(const ui::Rect& frame = ui::Rect());

  // Called on every completed tap of the inner button (with no state).
  std::function<void(std::optional<CameraState>)> clickBlock;

  const std::optional<CameraState>& state() const { return state_; }
  // Shows the square for `recording`, the dot for anything else.
  void setState(std::optional<CameraState> state);

  double shotBtnWidth() const { return shotBtnWidth_; }
  double shotIconWidth() const { return shotIconWidth_; }
  double recordingIconWidth() const { return recordingIconWidth_; }
  const std::shared_ptr<ui::Button>& shotBtn();
  const std::shared_ptr<ui::View>& shotIcon();
  const std::shared_ptr<ui::View>& recordingIcon();

  void setupSubviews();
  void shotPressed();
  void layoutSubviews() override;

 private:
  void centre(ui::View& icon, double side);

  std::optional<CameraState> state_;
  double shotBtnWidth_ = 75;
  double shotIconWidth_ = 53;
  double recordingIconWidth_ = 24;
  std::shared_ptr<ui::Button> shotBtn_;
  std::shared_ptr<ui::View> shotIcon_;
  std::shared_ptr<ui::View> recordingIcon_;
};
