#pragma once
// The launcher: the one object that owns the application's two halves, the page-script delegate
// ("PLAppDelegate") and the native delegate ("AppDelegate"). It makes them by class name once, at
// the start of the launch, skipping a half that this build lacks, and hands every life-cycle call
// of the entry delegate to each half that implements it, in that order, one after the other. The
// window it gives is the native half's when it has one, else the page-script half's, else the
// application's key window. Lives until the process ends; main thread, except the creation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

class PLLauncher : public PLObject {
 public:
  using SubDelegate = std::shared_ptr<ui::ApplicationDelegate>;

  // The single launcher, made on first use from any thread.
  static PLLauncher& defaultLauncher();
  PLLauncher() = default;  // use defaultLauncher()
  ~PLLauncher() override;

  // Makes the sub-delegates, once per process.
  void startLaunch();
  // A copy of the sub-delegates in creation order (empty before startLaunch).
  std::vector<SubDelegate> launchInfo() const;
  std::shared_ptr<ui::Window> window() const;

  // Fan-out of the life-cycle calls (see PLEntryAppDelegate).
  void didFinishLaunchingWithOptions(ui::Application& application,
                                     const ui::LaunchOptions& options);
  void applicationWillResignActive(ui::Application& application);
  void applicationDidEnterBackground(ui::Application& application);
  void applicationWillEnterForeground(ui::Application& application);
  void applicationDidBecomeActive(ui::Application& application);
  void applicationWillTerminate(ui::Application& application);
  void applicationDidReceiveMemoryWarning(ui::Application& application);
  void didReceiveRemoteNotification(ui::Application& application, const os::Value& userInfo);
  void didReceiveRemoteNotification(
      ui::Application& application, const os::Value& userInfo,
      const std::function<void(ui::BackgroundFetchResult)>& completionHandler);
  void didReceiveLocalNotification(ui::Application& application,
                                   const ui::LocalNotification& notification);
  void didRegisterForRemoteNotificationsWithDeviceToken(ui::Application& application,
                                                        const os::Data& deviceToken);
  void didFailToRegisterForRemoteNotificationsWithError(ui::Application& application,
                                                        const std::string& error);
  // Reaches the halves only with an address; their answers are not used.
  void handleOpenURL(ui::Application& application, const std::optional<std::string>& url);
  void openURL(ui::Application& application, const std::optional<std::string>& url,
               const os::Value& options);
  void performActionForShortcutItem(ui::Application& application,
                                    const std::optional<ui::ShortcutItem>& item,
                                    const std::function<void(bool)>& completionHandler);
  void handleEventsForBackgroundURLSession(ui::Application& application,
                                           const std::string& identifier,
                                           const std::function<void()>& completionHandler);
  // Stops at the first half answering YES; YES when one did.
  bool continueUserActivity(ui::Application& application, const ui::UserActivity& activity,
                            const ui::ApplicationDelegate::RestorationHandler& restorationHandler);

 private:
  std::optional<std::vector<SubDelegate>> appInfo_;  // nullopt until startLaunch
};
