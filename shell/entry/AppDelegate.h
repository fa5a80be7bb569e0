#pragma once
// The native half of the application (made by the launcher as "AppDelegate"). At launch it
// starts the outside services once the privacy agreement of this version was accepted, styles
// the bars, applies a server address chosen earlier, makes the window the user sees and puts on
// it the guide pages (first launch), the sign-in screen (no stored session) or the tab shell
// while it signs in again with the stored token; it counts launches, resets the weekly ranking
// flag, installs the home-screen quick actions and clears the badge. Later it forwards push
// registration and delivery to the push service, opens the quick actions' screens, hands opened
// addresses to the chat client and toasts its share results. It also checks for a new version and
// shows the offer in a pop-up. Lives for the process; main thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/device/ChatClient.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Window.h"

// User-defaults keys of the launch.
inline constexpr const char* kPLAppUrlConfigKey = "app_url_config_key";
inline constexpr const char* kPLLastVersionKey = "lastVersion";
inline constexpr const char* kPLSatisfiedPopInfoKey = "app_satisfied_popinfo";
inline constexpr const char* kPLRankIsSeeKey = "app_rank_issee";
// The value of "lastVersion" once the guide pages were shown; it does not follow the version.
inline constexpr const char* kPLGuideShownVersion = "1.0.6";
// Quick-action types.
inline constexpr const char* kPLShortcutNewOrder = "NewOrder";
inline constexpr const char* kPLShortcutOneProperty = "OneProperty";

class AppDelegate final : public PLObject,
                          public ui::ApplicationDelegate,
                          public os::ChatClientResponseDelegate {
 public:
  AppDelegate();

  // Run when the class is loaded: the crash guard. Crashes are not guarded here (every place
  // that would rely on the guard checks its bounds), so these do nothing.
  static void load();
  static void refuseCrash();
  static void dealwithCrashMessage(const os::Notification& notification);

  std::shared_ptr<ui::Window> window() const override { return window_; }

  // The launch sequence; YES.
  bool didFinishLaunching(ui::Application& application, const ui::LaunchOptions& options);
  // Push client, chat client, analytics and the upgrade service (also started by the sign-in
  // screen once the agreements are accepted).
  static void setupService(const ui::LaunchOptions& options);
  void setupTabBarStyle();
  void setupNavBarStyle();
  // The guide pages become the window's root.
  void initLanch();
  // With a stored user and token: the tab shell at once and the token sign-in; otherwise the
  // sign-in screen. "NewOrder" and "OneProperty" also open their screen over the shell.
  void autoLoginWithSkipType(const std::optional<std::string>& skipType);
  void fetchNoPassWordRequest(const std::string& token, const std::optional<std::string>& skipType);
  // The token sign-in request.
  void noPasswordIn(const std::string& token);
  // The launch-time version check and its pop-up; a forced offer starts the upgrade when the
  // pop-up's one button is tapped.
  void checkVersionUpgrade();
  void configMyRankLogic();
  void creatShortcutItem();
  // The chat application's share result as a toast.
  void onResp(const os::ChatResponse& response) override;

 private:
  void performShortcut(const std::optional<ui::ShortcutItem>& item,
                       const std::function<void(bool)>& completion);
  void countLaunch();
  // The answer of the token sign-in.
  void signedIn(const os::Value& result);
  // The stored user info could not be written: the session ends.
  void userInfoStoreFailed();
  void showVersionPopup(const os::Value& record);

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::PopupPresenter> presenter_;  // the version pop-up's
};
