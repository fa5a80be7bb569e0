#include "shell/pages/XOGPLWXNavigationModule.h"

#include <optional>

#include "platform/os/MainQueue.h"
#include "shell/pages/PLWeexNavigationOptions.h"
#include "shell/pages/PLWeexViewController.h"

namespace {

void reply(const os::ScriptCallbackPtr& callback, const char* code) {
  if (callback) (*callback)(os::Value(code), false);
}

}  // namespace

void XOGPLWXNavigationModule::push(const os::Value& options,
                                   const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto screen = container();
  if (!options.is_object() || options.empty() || !options.contains("url") ||
      !options["url"].is_string() || !screen) {
    reply(callback, os::ScriptNavigationResult::ParamError);
    return;
  }
  const bool animated = PLWeexNavigationOptions::animated(options);
  auto page = std::make_shared<PLWeexViewController>(options["url"].get<std::string>());
  page->setHidesBottomBarWhenPushed(true);
  auto* nav = screen->navigationController();
  if (nav) nav->pushViewController(page, animated);
  reply(callback, os::ScriptNavigationResult::Success);
  // The new page takes the caller's place: exactly one screen goes, whatever the level.
  auto level = PLWeexNavigationOptions::closeLevel(options);
  if (nav && level && *level > 0) {
    auto stack = nav->viewControllers();
    if (stack.size() >= 2) {
      stack.erase(stack.end() - 2);
      nav->setViewControllers(stack, false);
    }
  }
}

void XOGPLWXNavigationModule::pop(const os::Value& options, const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto screen = container();
  auto* nav = screen ? screen->navigationController() : nullptr;
  const bool animated = PLWeexNavigationOptions::animated(options);
  const bool hasLevel =
      options.is_object() && options.contains("closeLevel") && !options["closeLevel"].is_null();
  if (!hasLevel) {
    if (nav) nav->popViewController(animated);
    reply(callback, os::ScriptNavigationResult::Success);
    return;
  }
  const std::int64_t n = PLWeexNavigationOptions::closeLevel(options).value_or(0);
  if (n < 0) {
    reply(callback, os::ScriptNavigationResult::ParamError);
    return;
  }
  if (n == 0) {
    if (nav) nav->popToRootViewController(animated);
    reply(callback, os::ScriptNavigationResult::Success);
    return;
  }
  if (n == 1) {
    if (nav) nav->popViewController(animated);
    reply(callback, os::ScriptNavigationResult::Success);
    return;
  }
  const auto count = nav ? static_cast<std::int64_t>(nav->viewControllers().size()) : 0;
  if (n >= count) {
    reply(callback, os::ScriptNavigationResult::ParamError);
    return;
  }
  nav->popToViewController(nav->viewControllers()[count - n - 1].get(), animated);
  reply(callback, os::ScriptNavigationResult::Success);
}
