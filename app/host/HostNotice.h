#pragma once
// What the host says in its page about a service of the phone it does not connect, when the
// application uses it: a line beside the phone (not on the phone's screen, whose texts are the
// application's), for kSeconds on the main queue's clock (the host's time). A later notice
// replaces the one shown. The page reads it with the view tree ("notice" in the tree), so a
// notice shown or gone is a new tree. Main thread only; reset with the process.
#include <string>

#include "platform/os/Value.h"

namespace os {
struct ChatShareRequest;
}  // namespace os

class HostNotice final {
 public:
  static constexpr double kSeconds = 6;

  static void show(const std::string& text);
  // {"id": n, "text": "..."} while a notice shows (each notice its own id), else null.
  static os::Value current();
  static void dismiss();

  // What a share to the chat application carries and where to, for a person: "a picture to a
  // chat", "the web page \"排行榜\" to the timeline".
  static std::string describeShare(const os::ChatShareRequest& request);
  // The notice of a share the host cannot pass on.
  static std::string shareNotSent(const os::ChatShareRequest& request);
};
