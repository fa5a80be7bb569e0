/*
 * Keeps one weak reference for the whole process and passes the flag on while the holder lives.
 */
#include "ui/base/PLStatusBarLandscape.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace {

std::weak_ptr<PLStatusBarLandscapeHolder>& installedHolder() {
  static std::weak_ptr<PLStatusBarLandscapeHolder> holder;
  // A static initializer runs once, so the reset hook is registered a single time however often a
  // holder is installed.
  static const bool registered = [] {
    os::onEveryProcessReset([] { installedHolder().reset(); });
    return true;
  }();
  (void)registered;
  return holder;
}

}  // namespace

void PLInstallStatusBarLandscapeHolder(std::weak_ptr<PLStatusBarLandscapeHolder> holder) {
  OS_ASSERT_MAIN_THREAD();
  installedHolder() = std::move(holder);
}

void PLSetIsStatusBarLandscape(bool landscape) {
  OS_ASSERT_MAIN_THREAD();
  if (auto holder = installedHolder().lock()) holder->setIsStatusBarLandscape(landscape);
}
