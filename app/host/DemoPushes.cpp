/*
 * Delivers demo push messages to the application as if they arrived while it is in the foreground.
 * A type text picks a row of a fixed table, the row's payload is completed with the current user's
 * account id, and the message is then either tapped at once or shown as a banner.
 */
#include "app/host/DemoPushes.h"

#include "app/host/PushBanner.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/PushClient.h"
#include "platform/os/MainQueue.h"

namespace {

// Ids of the demo back-end's mission, report and problem.
const os::Value kMission{{"taskId", "DEMO-1001"}};
const os::Value kReport{{"taskId", "DEMO-1001"}, {"progressReportId", "DEMO-PR-2"}};
const os::Value kProblem{{"taskId", "1001"}};
const os::Value kNone = os::Value::object();

}  // namespace

// Built on the first call from the constants above, so it must not be called from another unit's
// static initialiser, which may run before they exist.
const std::vector<DemoPush>& DemoPushes::entries() {
  static const std::vector<DemoPush> table = {
      {"1", "1 mission assigned: mission detail", kMission},
      {"2", "2 progress report result", kReport},
      {"3", "3 not-handled-for-now approval result", kMission},
      {"4", "4 notice: message list", kNone},
      {"5", "5 mission changed: mission detail", kMission},
      {"6", "6 order centre", kNone},
      {"7", "7 mission reminder: mission detail", kMission},
      {"9", "9 problem to approve", kProblem},
      {"10", "10 acceptance tasks", kNone},
      {"11", "11 acceptance tasks", kNone},
      {"12", "12 acceptance tasks", kNone},
      {"13", "13 acceptance tasks", kNone},
      {"14", "14 acceptance tasks", kNone},
  };
  return table;
}

// Made anew for each send, so "id" follows the current user; with no user or no account id the
// member is left out.
os::Value DemoPushes::userInfo(const DemoPush& push) {
  os::Value info = push.payload;
  info["type"] = push.type;
  info["aps"] = os::Value{{"alert", "Demo push: " + push.caption}};
  auto user = PLSingleton::shareInstance().user();
  if (user && user->accountId) info["id"] = *user->accountId;
  return info;
}

// Returns an empty text on success, else the reason: "8" has no row, so it gives the "no demo push
// message" text.
std::string DemoPushes::send(const std::string& type, bool tapped) {
  OS_ASSERT_MAIN_THREAD();
  const DemoPush* push = nullptr;
  for (const auto& p : entries())
    if (p.type == type) push = &p;
  if (!push) return "no demo push message of type \"" + type + "\"";
  os::PushMessage message{userInfo(*push), true};
  auto& client = os::PushClient::shared();
  const auto presentation = client.deliverInForeground(message);
  if (!presentation) return "the application has not registered for push messages";
  if (tapped) {
    // Tapped at once: the notification is opened rather than left as a banner.
    PushBanner::dismiss();
    if (!client.tap(message)) return "the application did not finish the tap";
  } else if (*presentation & os::PushAlert) {
    // Without the alert flag no banner appears, and the send still counts as successful.
    PushBanner::show(message);
  }
  return "";
}
