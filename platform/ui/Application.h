#pragma once
// The application object: its windows and key window, the first responder, the badge, home
// screen quick actions, the status bar, opening URLs (recorded, with a settable answer) and
// termination (recorded instead of exiting the process). Main thread only; reset with the process.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Responder.h"

namespace ui {

class Window;

enum class ApplicationState { Active, Inactive, Background };
enum class StatusBarStyle { Default, LightContent, DarkContent };

struct ShortcutItem {
  std::string type;
  std::string localizedTitle;
  std::string localizedSubtitle;
  std::string iconName;
  os::Value userInfo;
};

// What the application's delegate offers the platform; the application's own delegate class
// derives from it.
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  virtual std::shared_ptr<Window> window() const { return nullptr; }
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
  void setKeyWindow(const std::shared_ptr<Window>& window);
  // The screen changed size: every window takes the new bounds.
  void screenDidChange();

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
  long changeCount() const { return changeCount_; }

 private:
  std::vector<std::string> strings_;
  std::shared_ptr<class Image> image_;
  std::optional<std::string> url_;
  long changeCount_ = 0;
};

}  // namespace ui
