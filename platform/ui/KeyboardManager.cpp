#include "platform/ui/KeyboardManager.h"

#include "platform/os/Process.h"

namespace ui {

KeyboardManager& KeyboardManager::shared() {
  return os::Singleton<KeyboardManager>::get();
}

}  // namespace ui
