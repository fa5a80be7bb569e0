/*
 * Keeps the edit menu's state in one shared object; hiding it also drops the view and the actions,
 * but not the target rectangle.
 */
#include "platform/ui/MenuController.h"

#include "platform/os/Process.h"
#include "platform/ui/View.h"

namespace ui {

MenuController& MenuController::shared() {
  return os::Singleton<MenuController>::get();
}

void MenuController::setMenuVisible(bool visible, bool) {
  visible_ = visible;
  if (!visible) {
    view_.reset();
    actions_.clear();
  }
}

void MenuController::showMenu(const Rect& target, View* inView) {
  target_ = target;
  view_.reset();
  if (inView) view_ = std::static_pointer_cast<View>(inView->weak_from_this().lock());
  visible_ = true;
}

View* MenuController::targetView() const {
  // The temporary owner ends here, so the returned pointer doesn't keep the view alive.
  return view_.lock().get();
}

}  // namespace ui
