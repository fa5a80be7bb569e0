#include "platform/ui/MenuController.h"

#include "platform/os/Process.h"

namespace ui {

MenuController& MenuController::shared() {
  return os::Singleton<MenuController>::get();
}

void MenuController::setMenuVisible(bool visible, bool) {
  visible_ = visible;
  if (!visible) {
    view_ = nullptr;
    actions_.clear();
  }
}

void MenuController::showMenu(const Rect& target, View* inView) {
  target_ = target;
  view_ = inView;
  visible_ = true;
}

}  // namespace ui
