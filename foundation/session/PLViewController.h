#pragma once
// What every screen does about the end of a session. Installed once per process (install()), the
// hooks run inside every controller's steps, the platform's tab and navigation containers
// included: a screen observes the session notifications from its load step and again from each
// appearance until it disappears. When one arrives, the screen on display (the acting screen)
// leaves for the sign-in screen or the maintenance notice, and every observer shows the text of
// the notification through the shared toast, which shows one text at a time.
//
// The sign-in and maintenance screens live in a higher layer; they are created by class name
// ("PLLoginViewController", "PLSystemMaintenanceViewController") through the class registry.
// Main thread only.
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/ViewController.h"

inline constexpr const char* kPLTokenExpiredNotification = "com.tokenexpired.notification.pelor";
inline constexpr const char* kPLUserInvalidNotification = "com.userinvalid.notification.pelor";
inline constexpr const char* kPLUserIsForbiddenNotification =
    "com.userisforbidden.notification.pelor";
inline constexpr const char* kPLUserLogoutNotification = "com.userlogout.notification.pelor";
inline constexpr const char* kPLWillRemoveCurrentUserFilesNotification =
    "com.willremovecurrentuserfiles.notification.pelor";

// The maintenance notice takes the "result" of the maintenance answer through this interface.
class PLSystemMaintenanceScreen {
 public:
  virtual ~PLSystemMaintenanceScreen() = default;
  virtual void setTimeDictionary(const os::Value& dictionary) = 0;
};

namespace PLViewController {

// Installs the hooks into the platform's controllers; idempotent.
void install();

// The class name of a controller as the class registry knows it ("PLLoginViewController").
std::string className(const ui::ViewController& controller);

// Starts observing the five session notifications (replacing earlier registrations of them).
void pl_viewDidLoad(ui::ViewController& controller);
// Ends the observation of the five and of the file-removal notification, also registrations
// the screen made itself under these names with itself as observer.
void pl_viewDidDisappear(ui::ViewController& controller, bool animated);

// Not a tab or navigation container, its view loaded and inside a window.
bool isCurrentViewController(const ui::ViewController& controller);
// Presents a navigation container whose top screen is exactly a PLLoginViewController.
bool hadPresentLoginAgain(const ui::ViewController& controller);

// From the acting screen: clears the token and the stored user info, makes a navigation
// container with a new sign-in screen the main window's root and posts the sign-out notice.
void pl_loginAgain(ui::ViewController& controller);
void pl_TokenInvalid(ui::ViewController& controller);
void pl_TokenExpired(ui::ViewController& controller);
void pl_UserInvalid(ui::ViewController& controller);
void pl_UserIsForbidden(ui::ViewController& controller);
// From the acting screen: the maintenance notice with the notification's object becomes the
// root; the session stays.
void pl_systemMaintenance(ui::ViewController& controller, const os::Notification& notification);

// Light for exactly PLLoginViewController, else the default (dark) style.
ui::StatusBarStyle preferredStatusBarStyle(const ui::ViewController& controller);

}  // namespace PLViewController
