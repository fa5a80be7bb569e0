#include "shell/entry/PLLauncher.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace {
constexpr const char* kPageScriptDelegate = "PLAppDelegate";
constexpr const char* kNativeDelegate = "AppDelegate";
}  // namespace

PLLauncher& PLLauncher::defaultLauncher() {
  return os::Singleton<PLLauncher>::get();
}

PLLauncher::~PLLauncher() {
  if (appInfo_) appInfo_->clear();
}

void PLLauncher::startLaunch() {
  OS_ASSERT_MAIN_THREAD();
  if (appInfo_) return;
  appInfo_.emplace();
  auto& registry = os::ClassRegistry::shared();
  for (const char* name : {kPageScriptDelegate, kNativeDelegate}) {
    // A half this build lacks is skipped without a word.
    if (auto half = std::dynamic_pointer_cast<ui::ApplicationDelegate>(registry.create(name)))
      appInfo_->push_back(std::move(half));
  }
}

std::vector<PLLauncher::SubDelegate> PLLauncher::launchInfo() const {
  OS_ASSERT_MAIN_THREAD();
  return appInfo_ ? *appInfo_ : std::vector<SubDelegate>();
}

std::shared_ptr<ui::Window> PLLauncher::window() const {
  OS_ASSERT_MAIN_THREAD();
  std::shared_ptr<ui::Window> chosen;
  if (appInfo_) {
    auto& registry = os::ClassRegistry::shared();
    for (const auto& half : *appInfo_) {
      auto* object = dynamic_cast<const os::Object*>(half.get());
      // Exactly one of the two classes, not a subclass; the last candidate wins.
      if (!object || !(registry.isMemberOfClass(*object, kNativeDelegate) ||
                       registry.isMemberOfClass(*object, kPageScriptDelegate)))
        continue;
      if (auto w = half->window()) chosen = std::move(w);
    }
  }
  return chosen ? chosen : ui::Application::shared().keyWindowPtr();
}

// Each half that implements the operation gets it, in order; a copy of the list is walked, so a
// half may act on the launcher while it runs.
#define PL_FAN_OUT(slot, ...)                  \
  do {                                         \
    OS_ASSERT_MAIN_THREAD();                   \
    for (const auto& half : launchInfo())      \
      if (half->slot) half->slot(__VA_ARGS__); \
  } while (0)

void PLLauncher::didFinishLaunchingWithOptions(ui::Application& application,
                                               const ui::LaunchOptions& options) {
  PL_FAN_OUT(didFinishLaunchingWithOptions, application, options);
}

void PLLauncher::applicationWillResignActive(ui::Application& application) {
  PL_FAN_OUT(applicationWillResignActive, application);
}

void PLLauncher::applicationDidEnterBackground(ui::Application& application) {
  PL_FAN_OUT(applicationDidEnterBackground, application);
}

void PLLauncher::applicationWillEnterForeground(ui::Application& application) {
  PL_FAN_OUT(applicationWillEnterForeground, application);
}

void PLLauncher::applicationDidBecomeActive(ui::Application& application) {
  PL_FAN_OUT(applicationDidBecomeActive, application);
}

void PLLauncher::applicationWillTerminate(ui::Application& application) {
  PL_FAN_OUT(applicationWillTerminate, application);
}

void PLLauncher::applicationDidReceiveMemoryWarning(ui::Application& application) {
  PL_FAN_OUT(applicationDidReceiveMemoryWarning, application);
}

void PLLauncher::didReceiveRemoteNotification(ui::Application& application,
                                              const os::Value& userInfo) {
  PL_FAN_OUT(didReceiveRemoteNotification, application, userInfo);
}

void PLLauncher::didReceiveRemoteNotification(
    ui::Application& application, const os::Value& userInfo,
    const std::function<void(ui::BackgroundFetchResult)>& completionHandler) {
  PL_FAN_OUT(didReceiveRemoteNotificationFetchCompletionHandler, application, userInfo,
             completionHandler);
}

void PLLauncher::didReceiveLocalNotification(ui::Application& application,
                                             const ui::LocalNotification& notification) {
  PL_FAN_OUT(didReceiveLocalNotification, application, notification);
}

void PLLauncher::didRegisterForRemoteNotificationsWithDeviceToken(ui::Application& application,
                                                                  const os::Data& deviceToken) {
  PL_FAN_OUT(didRegisterForRemoteNotificationsWithDeviceToken, application, deviceToken);
}

void PLLauncher::didFailToRegisterForRemoteNotificationsWithError(ui::Application& application,
                                                                  const std::string& error) {
  PL_FAN_OUT(didFailToRegisterForRemoteNotificationsWithError, application, error);
}

void PLLauncher::handleOpenURL(ui::Application& application,
                               const std::optional<std::string>& url) {
  if (!url) return;
  PL_FAN_OUT(handleOpenURL, application, url);
}

void PLLauncher::openURL(ui::Application& application, const std::optional<std::string>& url,
                         const os::Value& options) {
  if (!url) return;
  PL_FAN_OUT(openURLOptions, application, url, options);
}

void PLLauncher::performActionForShortcutItem(ui::Application& application,
                                              const std::optional<ui::ShortcutItem>& item,
                                              const std::function<void(bool)>& completionHandler) {
  PL_FAN_OUT(performActionForShortcutItem, application, item, completionHandler);
}

void PLLauncher::handleEventsForBackgroundURLSession(
    ui::Application& application, const std::string& identifier,
    const std::function<void()>& completionHandler) {
  PL_FAN_OUT(handleEventsForBackgroundURLSession, application, identifier, completionHandler);
}

#undef PL_FAN_OUT

bool PLLauncher::continueUserActivity(
    ui::Application& application, const ui::UserActivity& activity,
    const ui::ApplicationDelegate::RestorationHandler& restorationHandler) {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& half : launchInfo())
    if (half->continueUserActivity &&
        half->continueUserActivity(application, activity, restorationHandler))
      return true;
  return false;
}
