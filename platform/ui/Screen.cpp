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
  size_ = size;
  bool notch = std::max(size.width, size.height) >= 812;
  if (isPortrait())
    safeAreaInsets_ = notch ? EdgeInsets{44, 0, 34, 0} : EdgeInsets{20, 0, 0, 0};
  else
    safeAreaInsets_ = notch ? EdgeInsets{0, 44, 21, 44} : EdgeInsets{};
  Device::current().orientation = isPortrait() ? InterfaceOrientation::Portrait : InterfaceOrientation::LandscapeLeft;
  Application::shared().screenDidChange();
}

void Screen::setSafeAreaInsets(const EdgeInsets& insets) {
  OS_ASSERT_MAIN_THREAD();
  safeAreaInsets_ = insets;
  Application::shared().screenDidChange();
}

}  // namespace ui
