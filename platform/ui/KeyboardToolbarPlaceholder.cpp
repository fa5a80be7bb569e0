#include "platform/ui/KeyboardToolbarPlaceholder.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace ui {

namespace {
struct Setting {
  bool shown = true;
};
}  // namespace

bool KeyboardToolbarPlaceholder::isShown() {
  OS_ASSERT_MAIN_THREAD();
  return os::Singleton<Setting>::get().shown;
}

void KeyboardToolbarPlaceholder::setShown(bool shown) {
  OS_ASSERT_MAIN_THREAD();
  os::Singleton<Setting>::get().shown = shown;
}

}  // namespace ui
