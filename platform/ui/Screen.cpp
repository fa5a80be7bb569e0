/*
 * Keeps the main screen's size, interface orientation and safe-area insets in step. A new size and
 * a turn between portrait and landscape both end in applySize, which replaces insets set by hand
 * and passes the application the previous bounds.
 */
#include "platform/ui/Screen.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"

namespace ui {

Screen& Screen::main() { return os::Singleton<Screen>::get(); }

Screen::Screen() = default;

void Screen::setSize(Size size) {
  OS_ASSERT_MAIN_THREAD();
  // A square counts as portrait, matching isPortrait().
  interfaceOrientation_ = size.height >= size.width ? InterfaceOrientation::Portrait
                                                    : InterfaceOrientation::LandscapeLeft;
  Device::current().orientation.value_ = interfaceOrientation_;
  applySize(size);
}

void Screen::applySize(Size size) {
  const Rect old = bounds();
  size_ = size;
  // Tests the longer side, so 375 x 812 and 812 x 375 both count.
  bool notch = std::max(size.width, size.height) >= 812;
  if (isPortrait())
    safeAreaInsets_ = notch ? EdgeInsets{44, 0, 34, 0} : EdgeInsets{20, 0, 0, 0};
  else
    safeAreaInsets_ = notch ? EdgeInsets{0, 44, 21, 44} : EdgeInsets{};
  Application::shared().screenDidChange(old);
}

void Screen::setInterfaceOrientation(InterfaceOrientation orientation) {
  OS_ASSERT_MAIN_THREAD();
  if (orientation == InterfaceOrientation::Unknown || orientation == interfaceOrientation_) return;
  interfaceOrientation_ = orientation;
  const bool portrait = orientation == InterfaceOrientation::Portrait ||
                        orientation == InterfaceOrientation::PortraitUpsideDown;
  // size_ still has the old shape here; a half turn, such as landscape left to right, keeps bounds
  // and insets.
  if (portrait == isPortrait()) return;
  applySize({size_.height, size_.width});
}

void Screen::setSafeAreaInsets(const EdgeInsets& insets) {
  OS_ASSERT_MAIN_THREAD();
  safeAreaInsets_ = insets;
  Application::shared().screenDidChange(bounds());
}

}  // namespace ui
