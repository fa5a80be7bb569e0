#include "shell/entry/PLEntryAppDelegate.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "shell/entry/PLLauncher.h"

namespace {
os::RegisterClass<PLEntryAppDelegate> PLEntryAppDelegateRegistration("PLEntryAppDelegate");
}  // namespace

PLEntryAppDelegate::PLEntryAppDelegate() {
  willFinishLaunchingWithOptions = [this](ui::Application&, const ui::LaunchOptions&) {
    // The base screens reach the flag through the landscape interface.
    PLInstallStatusBarLandscapeHolder(
        std::dynamic_pointer_cast<PLStatusBarLandscapeHolder>(shared_from_this()));
    PLLauncher::defaultLauncher().startLaunch();
    return true;
  };
  didFinishLaunchingWithOptions = [this](ui::Application& application,
                                         const ui::LaunchOptions& options) {
    PLLauncher::defaultLauncher().didFinishLaunchingWithOptions(application, options);
    // Read after the halves ran, so it is the window the native half made.
    if (auto shown = window()) shown->makeKeyAndVisible();
    return true;
  };
  applicationWillResignActive = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationWillResignActive(a);
  };
  applicationDidEnterBackground = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationDidEnterBackground(a);
  };
  applicationWillEnterForeground = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationWillEnterForeground(a);
  };
  applicationDidBecomeActive = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationDidBecomeActive(a);
  };
  applicationWillTerminate = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationWillTerminate(a);
  };
  applicationDidReceiveMemoryWarning = [](ui::Application& a) {
    PLLauncher::defaultLauncher().applicationDidReceiveMemoryWarning(a);
  };
  didReceiveRemoteNotification = [](ui::Application& a, const os::Value& userInfo) {
    PLLauncher::defaultLauncher().didReceiveRemoteNotification(a, userInfo);
  };
  didReceiveRemoteNotificationFetchCompletionHandler =
      [](ui::Application& a, const os::Value& userInfo,
         std::function<void(ui::BackgroundFetchResult)> completion) {
        PLLauncher::defaultLauncher().didReceiveRemoteNotification(a, userInfo, completion);
      };
  didReceiveLocalNotification = [](ui::Application& a, const ui::LocalNotification& notification) {
    PLLauncher::defaultLauncher().didReceiveLocalNotification(a, notification);
  };
  didRegisterForRemoteNotificationsWithDeviceToken = [](ui::Application& a, const os::Data& token) {
    PLLauncher::defaultLauncher().didRegisterForRemoteNotificationsWithDeviceToken(a, token);
  };
  didFailToRegisterForRemoteNotificationsWithError = [](ui::Application& a,
                                                        const std::string& error) {
    PLLauncher::defaultLauncher().didFailToRegisterForRemoteNotificationsWithError(a, error);
  };
  // The answer to the system says only whether there was an address.
  handleOpenURL = [](ui::Application& a, const std::optional<std::string>& url) {
    if (!url) return false;
    PLLauncher::defaultLauncher().handleOpenURL(a, url);
    return true;
  };
  openURLOptions = [](ui::Application& a, const std::optional<std::string>& url,
                      const os::Value& options) {
    if (!url) return false;
    PLLauncher::defaultLauncher().openURL(a, url, options);
    return true;
  };
  performActionForShortcutItem = [](ui::Application& a, const std::optional<ui::ShortcutItem>& item,
                                    std::function<void(bool)> completion) {
    PLLauncher::defaultLauncher().performActionForShortcutItem(a, item, completion);
  };
  handleEventsForBackgroundURLSession = [](ui::Application& a, const std::string& identifier,
                                           std::function<void()> completion) {
    PLLauncher::defaultLauncher().handleEventsForBackgroundURLSession(a, identifier, completion);
  };
  continueUserActivity = [](ui::Application& a, const ui::UserActivity& activity,
                            RestorationHandler handler) {
    return PLLauncher::defaultLauncher().continueUserActivity(a, activity, handler);
  };
  supportedInterfaceOrientationsForWindow = [this](ui::Application&, ui::Window*) -> unsigned {
    return isStatusBarLandscape_ ? (ui::OrientationMaskPortrait | ui::OrientationMaskLandscapeRight)
                                 : ui::OrientationMaskPortrait;
  };
}

std::shared_ptr<ui::Window> PLEntryAppDelegate::window() const {
  OS_ASSERT_MAIN_THREAD();
  return PLLauncher::defaultLauncher().window();
}

void PLEntryAppDelegate::setIsStatusBarLandscape(bool landscape) {
  OS_ASSERT_MAIN_THREAD();
  isStatusBarLandscape_ = landscape;
}
