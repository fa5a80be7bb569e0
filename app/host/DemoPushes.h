#pragma once
// The page's push control: a demo push message of each type the tab shell routes, delivered
// through the platform's push client as the push service would deliver it: it arrives while the
// application is in the foreground, shows as a banner when the application asks for an alert
// (PushBanner), and, when the person taps it, the tap goes to the application too. A message is
// addressed to the signed-in account. Main thread only.
#include <string>
#include <vector>

#include "platform/os/Value.h"

struct DemoPush {
  std::string type;     // the message's "type"
  std::string caption;  // what the control shows
  os::Value payload;    // the message's other keys (mission, report, problem)
};

class DemoPushes final {
 public:
  static const std::vector<DemoPush>& entries();
  // The message's whole dictionary, addressed to the signed-in account (if any).
  static os::Value userInfo(const DemoPush& push);
  // Delivers the message of that type, then taps it when `tapped`; "" when the application took
  // it, else why not.
  static std::string send(const std::string& type, bool tapped);
};
