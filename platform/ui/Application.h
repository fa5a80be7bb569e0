#pragma once
// The application object: its windows and key window, the first responder, the badge, home
// screen quick actions, the status bar, opening URLs (recorded, with a settable answer) and
// termination (recorded instead of exiting the process). Main thread only; reset with the process.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Responder.h"

namespace ui {

class Application;
class Window;

enum class ApplicationState { Active, Inactive, Background };
enum class StatusBarStyle { Default, LightContent, DarkContent };

// The platform's own quick-action icons.
enum class ShortcutIconType : int64_t {
  Compose = 0,
  Play = 1,
  Pause = 2,
  Add = 3,
  Location = 4,
  Search = 5,
  Share = 6
};

struct ShortcutItem {
  std::string type;
  std::string localizedTitle;
  std::string localizedSubtitle;
  std::string iconName;
  std::optional<ShortcutIconType> iconType;  // a platform icon instead of a named image
  os::Value userInfo;
};

// Launch options: a dictionary, empty for a plain launch; these keys say why the process started.
using LaunchOptions = os::Value;
inline constexpr const char* kLaunchOptionsURLKey = "url";
inline constexpr const char* kLaunchOptionsRemoteNotificationKey = "remoteNotification";
inline constexpr const char* kLaunchOptionsShortcutItemKey = "shortcutItem";
// Posted on the default notification centre after the user took a screenshot (no object).
inline constexpr const char* kUserDidTakeScreenshotNotification =
    "UIApplicationUserDidTakeScreenshotNotification";

enum class BackgroundFetchResult { NewData, NoData, Failed };

struct LocalNotification {
  std::string alertBody;
  os::Value userInfo;
};

// An activity handed over from another device or a universal link.
struct UserActivity {
  std::string activityType;
  std::optional<std::string> webpageURL;
  os::Value userInfo;
};

// What the application's delegate offers the platform; the application's own delegate class
// derives from it. Every life-cycle operation is optional: a slot that is set is an operation the
// delegate implements ("responds to"); the platform calls nothing that is unset and uses its own
// default answer instead. Slots are called on the main thread.
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  virtual std::shared_ptr<Window> window() const { return nullptr; }

  std::function<bool(Application&, const LaunchOptions&)> willFinishLaunchingWithOptions;
  std::function<bool(Application&, const LaunchOptions&)> didFinishLaunchingWithOptions;
  std::function<void(Application&)> applicationWillResignActive;
  std::function<void(Application&)> applicationDidEnterBackground;
  std::function<void(Application&)> applicationWillEnterForeground;
  std::function<void(Application&)> applicationDidBecomeActive;
  std::function<void(Application&)> applicationWillTerminate;
  std::function<void(Application&)> applicationDidReceiveMemoryWarning;
  std::function<void(Application&, const os::Value& userInfo)> didReceiveRemoteNotification;
  std::function<void(Application&, const os::Value& userInfo,
                     std::function<void(BackgroundFetchResult)> completionHandler)>
      didReceiveRemoteNotificationFetchCompletionHandler;
  std::function<void(Application&, const LocalNotification&)> didReceiveLocalNotification;
  std::function<void(Application&, const os::Data& deviceToken)>
      didRegisterForRemoteNotificationsWithDeviceToken;
  std::function<void(Application&, const std::string& error)>
      didFailToRegisterForRemoteNotificationsWithError;
  std::function<bool(Application&, const std::optional<std::string>& url)> handleOpenURL;
  std::function<bool(Application&, const std::optional<std::string>& url, const os::Value& options)>
      openURLOptions;
  std::function<void(Application&, const std::optional<ShortcutItem>&,
                     std::function<void(bool succeeded)> completionHandler)>
      performActionForShortcutItem;
  std::function<void(Application&, const std::string& identifier,
                     std::function<void()> completionHandler)>
      handleEventsForBackgroundURLSession;
  using RestorationHandler = std::function<void(const std::vector<std::shared_ptr<os::Object>>&)>;
  std::function<bool(Application&, const UserActivity&, RestorationHandler)> continueUserActivity;
  std::function<unsigned(Application&, Window* window)> supportedInterfaceOrientationsForWindow;
};

class Application final : public Responder {
 public:
  static Application& shared();
  Application();

  std::weak_ptr<ApplicationDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<ApplicationDelegate> d) { delegate_ = std::move(d); }

  // Windows, back to front; the application does not own them.
  std::vector<std::shared_ptr<Window>> windows() const;
  Window* keyWindow() const;
  std::shared_ptr<Window> keyWindowPtr() const;
  // The delegate's window (the application's main window); the key window while there is none.
  std::shared_ptr<Window> mainWindow() const;
  void addWindow(const std::shared_ptr<Window>& window);
  // The front-most visible window that a touch at the screen point reaches, as the screen
  // hit-tests (each window in its own coordinates); nullptr when none does.
  std::shared_ptr<Window> windowAt(Point screenPoint) const;
  void setKeyWindow(const std::shared_ptr<Window>& window);
  // The screen changed size: every window that filled the old bounds takes the new ones, and
  // every window is laid out again.
  void screenDidChange(const Rect& oldBounds);
  // Turns the interface (Screen::setInterfaceOrientation) to what the key window's ruling screen
  // (the last presented over its root, answering through its shown child) and the window allow:
  // the device's orientation when that screen autorotates and it is allowed, else the current
  // one while allowed, else the first allowed of portrait, landscape right, landscape left.
  void updateInterfaceOrientation();
  // The same, on the main queue once the current work is done (a screen has appeared or gone,
  // or a rotation was asked for); several requests make one update.
  void setNeedsOrientationUpdate();

  Responder* firstResponder() const;
  void setFirstResponder(Responder* responder);  // used by Responder
  // A shake: the first responder's motion calls, passed along the chain.
  void sendShake();
  Responder* nextResponder() const override;

  long applicationIconBadgeNumber() const { return badge_; }
  void setApplicationIconBadgeNumber(long n) { badge_ = n; }
  const std::vector<ShortcutItem>& shortcutItems() const { return shortcuts_; }
  void setShortcutItems(std::vector<ShortcutItem> items) { shortcuts_ = std::move(items); }
  bool applicationSupportsShakeToEdit() const { return shakeToEdit_; }
  void setApplicationSupportsShakeToEdit(bool on) { shakeToEdit_ = on; }
  bool isNetworkActivityIndicatorVisible() const { return networkIndicator_; }
  void setNetworkActivityIndicatorVisible(bool on) { networkIndicator_ = on; }
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  void setIdleTimerDisabled(bool on) { idleTimerDisabled_ = on; }
  StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  void setStatusBarStyle(StatusBarStyle s) { statusBarStyle_ = s; }
  bool isStatusBarHidden() const { return statusBarHidden_; }
  void setStatusBarHidden(bool h) { statusBarHidden_ = h; }
  Rect statusBarFrame() const;
  ApplicationState applicationState() const { return state_; }
  void setApplicationState(ApplicationState s) { state_ = s; }
  bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }
  void registerForRemoteNotifications() {
    registeredForRemote_ = true;
    ++remoteRegistrationRequests_;
  }
  // How many times registration for remote notifications was asked for.
  int remoteRegistrationRequests() const { return remoteRegistrationRequests_; }

  // Opening URLs. The answer comes from the opener (default: every URL with a scheme opens);
  // the completion gets it on the main queue. Every request is recorded.
  bool canOpenURL(const std::string& url) const;
  void openURL(const std::string& url, const os::Value& options = os::Value(),
               std::function<void(bool)> completion = nullptr);
  void setURLOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& openedURLs() const { return opened_; }

  // ---- the system's side: life-cycle events, handed to the delegate's slots ----
  // The launch: will finish, then did finish launching with the options; then the application is
  // active (did become active). Answers what did finish answered (YES when not implemented).
  bool deliverLaunch(const LaunchOptions& options = LaunchOptions());
  void deliverWillResignActive();     // the state becomes Inactive
  void deliverDidEnterBackground();   // Background
  void deliverWillEnterForeground();  // Inactive
  void deliverDidBecomeActive();      // Active
  void deliverWillTerminate();
  void deliverMemoryWarning();
  void deliverRemoteNotification(const os::Value& userInfo);
  void deliverRemoteNotification(const os::Value& userInfo,
                                 std::function<void(BackgroundFetchResult)> completionHandler);
  void deliverLocalNotification(const LocalNotification& notification);
  void deliverDeviceToken(const os::Data& deviceToken);
  void deliverRegistrationFailure(const std::string& error);
  // An address opened with the application: NO when the delegate does not implement the call.
  bool deliverHandleOpenURL(const std::optional<std::string>& url);
  bool deliverOpenURL(const std::optional<std::string>& url,
                      const os::Value& options = os::Value());
  void deliverShortcutAction(const std::optional<ShortcutItem>& item,
                             std::function<void(bool)> completionHandler);
  void deliverBackgroundURLSessionEvents(const std::string& identifier,
                                         std::function<void()> completionHandler);
  bool deliverUserActivity(const UserActivity& activity,
                           ApplicationDelegate::RestorationHandler restorationHandler);
  // The orientations the window may take: the delegate's answer, else the window's root
  // controller's, else all but upside down.
  unsigned supportedInterfaceOrientationsForWindow(Window* window);

  // Termination is recorded; the process keeps running.
  void terminate(int code = 0);
  bool wasTerminated() const { return terminated_; }
  int terminationCode() const { return terminationCode_; }

 private:
  std::weak_ptr<ApplicationDelegate> delegate_;
  std::vector<std::weak_ptr<Window>> windows_;
  std::weak_ptr<Window> key_;
  std::weak_ptr<Responder> first_;
  long badge_ = 0;
  std::vector<ShortcutItem> shortcuts_;
  bool shakeToEdit_ = true;
  bool networkIndicator_ = false;
  bool idleTimerDisabled_ = false;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
  bool statusBarHidden_ = false;
  ApplicationState state_ = ApplicationState::Active;
  int remoteRegistrationRequests_ = 0;
  bool registeredForRemote_ = false;
  std::function<bool(const std::string&)> opener_;
  std::vector<std::string> opened_;
  bool terminated_ = false;
  int terminationCode_ = 0;
};

// The general pasteboard: text, image and URL; each write counts as a change.
class Pasteboard final {
 public:
  static Pasteboard& general();
  std::optional<std::string> string() const { return strings_.empty() ? std::nullopt : std::optional(strings_.front()); }
  void setString(const std::string& s) {
    strings_ = {s};
    ++changeCount_;
  }
  const std::vector<std::string>& strings() const { return strings_; }
  void setStrings(std::vector<std::string> s) {
    strings_ = std::move(s);
    ++changeCount_;
  }
  std::shared_ptr<class Image> image() const { return image_; }
  void setImage(std::shared_ptr<class Image> image) {
    image_ = std::move(image);
    ++changeCount_;
  }
  std::optional<std::string> url() const { return url_; }
  void setURL(const std::string& u) {
    url_ = u;
    ++changeCount_;
  }
  // Everything at once, replacing all the pasteboard held (a copy of several items).
  void setItems(std::vector<std::string> strings, std::optional<std::string> url,
                std::shared_ptr<class Image> image) {
    strings_ = std::move(strings);
    url_ = std::move(url);
    image_ = std::move(image);
    ++changeCount_;
  }
  long changeCount() const { return changeCount_; }

 private:
  std::vector<std::string> strings_;
  std::shared_ptr<class Image> image_;
  std::optional<std::string> url_;
  long changeCount_ = 0;
};

}  // namespace ui
