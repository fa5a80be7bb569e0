#pragma once
// What the phone's system shows for a push message that arrives while the application is in the
// foreground and that the application asks to have shown as an alert: a banner across the top of
// the screen with the message's alert text, in a window above every other, for kSeconds on the
// main queue's clock (the host's time). A tap on it is a tap on the notification: the banner goes
// and the tap goes to the application through the push client. A later message replaces the
// banner. Main thread only.
#include <memory>
#include <string>

#include "platform/os/Value.h"

namespace os {
struct PushMessage;
}  // namespace os

namespace ui {
class Window;
}  // namespace ui

class PushBanner final {
 public:
  static constexpr double kSeconds = 4;
  static constexpr double kWindowLevel = 2000;  // above the application's windows and alerts

  // Shows the message's banner; a message without an alert text shows none (and ends the one
  // shown).
  static void show(const os::PushMessage& message);
  // The banner's window while one shows, else nullptr.
  static std::shared_ptr<ui::Window> shown();
  static void dismiss();
  // The alert text of a payload: "aps"'s "alert" when a text, else its "title" and "body" on two
  // lines; "" when there is none.
  static std::string alertText(const os::Value& userInfo);
};
