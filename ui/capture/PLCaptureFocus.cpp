/*
 * Turns a tap on a portrait preview into one focus and exposure point, set under the device's
 * configuration lock, then chains two animations on the square, which they hold weakly so that it
 * may be released midway.
 */
#include "ui/capture/PLCaptureFocus.h"

#include "platform/os/MainQueue.h"

namespace PLCaptureFocus {

void focusAt(const std::shared_ptr<os::CaptureDevice>& device, ui::Size previewSize,
             ui::Point point, const std::shared_ptr<ui::View>& square) {
  OS_ASSERT_MAIN_THREAD();
  if (!device || !device->lockForConfiguration()) return;
  // The sensor's coordinates run along the portrait preview's height, from its right edge.
  const ui::Point interest{point.y / previewSize.height, 1 - point.x / previewSize.width};
  // A tap at (75, 200) in a 300 by 400 preview gives (0.5, 0.75). The point goes in before the
  // mode, since setting the mode is what starts a scan at that point.
  if (device->isFocusModeSupported(os::FocusMode::AutoFocus)) {
    device->setFocusPointOfInterest(interest);
    device->setFocusMode(os::FocusMode::AutoFocus);
  }
  if (device->isExposureModeSupported(os::ExposureMode::AutoExpose)) {
    device->setExposurePointOfInterest(interest);
    device->setExposureMode(os::ExposureMode::AutoExpose);
  }
  device->unlockForConfiguration();
  if (!square) return;
  square->setCenter(point);
  square->setHidden(false);
  std::weak_ptr<ui::View> weak = square;
  ui::View::animate(
      0.3,
      [weak] {
        if (auto s = weak.lock()) s->setTransform(ui::AffineTransform::scale(1.25, 1.25));
      },
      [weak](bool) {
        ui::View::animate(
            0.5,
            [weak] {
              if (auto s = weak.lock()) s->setTransform(ui::AffineTransform::identity());
            },
            [weak](bool) {
              if (auto s = weak.lock()) s->setHidden(true);
            });
      });
}

}  // namespace PLCaptureFocus
