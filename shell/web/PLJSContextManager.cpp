/*
 * Asks os::Singleton for the holder, so every caller shares one.
 */
#include "shell/web/PLJSContextManager.h"

#include "platform/os/Process.h"

PLJSContextManager& PLJSContextManager::sharedJsContext() {
  return os::Singleton<PLJSContextManager>::get();
}
