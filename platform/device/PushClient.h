#pragma once
// os::PushClient: the client library of the push-notification service. The application sets it
// up with its key and channel, asks for the device's registration id, ties the device to a user
// through an alias and tags, sets the badge and hands received pushes back to it. A headless host
// has no push service: every call is recorded, registration answers come from a scripted list
// (code 0 and a fixed id once the list is used up), and tests inject delivered and tapped
// messages, which go to the delegate. The user's notification settings (the types granted to the
// application) start with nothing granted and are set by tests; a test may also take them away,
// as on a device where the application never asked for notifications. Answers and deliveries arrive
// on the main queue. Reset with the process. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"

namespace os {

enum PushAuthorizationOptions : unsigned { PushBadge = 1, PushSound = 2, PushAlert = 4 };

struct PushMessage {
  Value userInfo;      // the payload dictionary ("aps" and the application's own keys)
  bool remote = true;  // false for a local notification
};

// What the service's client tells the application.
class PushClientDelegate {
 public:
  virtual ~PushClientDelegate() = default;
  // A message arrives while the application is in the foreground; `present` takes the
  // presentation options (PushAuthorizationOptions bits).
  virtual void willPresentNotification(const PushMessage& message,
                                       std::function<void(unsigned)> present) = 0;
  // The user tapped a message; `completion` must be called once.
  virtual void didReceiveNotificationResponse(const PushMessage& message,
                                              std::function<void()> completion) = 0;
  virtual void openSettingsForNotification(const std::optional<PushMessage>& message) = 0;
};

class PushClient final {
 public:
  struct Setup {
    Value launchOptions;
    std::string appKey;
    std::string channel;
    bool production = false;
  };
  struct AliasCall {
    std::string kind;   // "setAlias", "cleanTags", "deleteAlias"
    std::string alias;  // for setAlias
    int64_t seq = 0;
  };

  static PushClient& shared();

  // ---- the application's side ----
  void registerForRemoteNotificationConfig(unsigned types,
                                           std::weak_ptr<PushClientDelegate> delegate);
  void setupWithOption(const Value& launchOptions, const std::string& appKey,
                       const std::string& channel, bool production);
  // Answers (result code, registration id) on the main queue.
  void registrationIDCompletionHandler(std::function<void(int, const std::string&)> completion);
  void registerDeviceToken(const Data& token);
  void setAlias(const std::string& alias,
                std::function<void(int, const std::string&, int64_t)> completion, int64_t seq);
  void cleanTags(std::function<void(int, int64_t)> completion, int64_t seq);
  void deleteAlias(std::function<void(int, const std::string&, int64_t)> completion, int64_t seq);
  void setBadge(int64_t badge);
  void handleRemoteNotification(const Value& userInfo);
  // The notification types the user granted the application in the system settings
  // (PushAuthorizationOptions bits); 0 when notifications are off.
  unsigned currentNotificationSettingsTypes() const { return grantedTypes_; }
  // Whether the application has notification settings at all (false before it ever asked).
  bool hasNotificationSettings() const { return hasSettings_; }

  // ---- the test's side ----
  // The types the user has granted in the system settings.
  void setNotificationSettingsTypes(unsigned types) {
    grantedTypes_ = types;
    hasSettings_ = true;
  }
  // No settings yet: nothing granted and nothing refused.
  void removeNotificationSettings() {
    grantedTypes_ = 0;
    hasSettings_ = false;
  }
  // Result codes of the next registration-id answers, in order.
  void scriptRegistrationResults(std::vector<int> codes);
  // A message delivered in the foreground: the delegate's presentation call; returns the options
  // it answered (nullopt when it did not answer or there is no delegate).
  std::optional<unsigned> deliverInForeground(const PushMessage& message);
  // A message the user tapped: the delegate's response call; whether the completion was called.
  bool tap(const PushMessage& message);

  unsigned registeredTypes() const { return types_; }
  const std::vector<Setup>& setups() const { return setups_; }
  int registrationRequests() const { return registrationRequests_; }
  const std::vector<Data>& deviceTokens() const { return tokens_; }
  const std::vector<AliasCall>& aliasCalls() const { return aliasCalls_; }
  std::optional<int64_t> badge() const { return badge_; }
  const std::vector<Value>& handedOver() const { return handedOver_; }

 private:
  unsigned types_ = 0;
  unsigned grantedTypes_ = 0;
  bool hasSettings_ = true;
  std::weak_ptr<PushClientDelegate> delegate_;
  std::vector<Setup> setups_;
  int registrationRequests_ = 0;
  std::deque<int> scripted_;
  std::vector<Data> tokens_;
  std::vector<AliasCall> aliasCalls_;
  std::optional<int64_t> badge_;
  std::vector<Value> handedOver_;
};

}  // namespace os
